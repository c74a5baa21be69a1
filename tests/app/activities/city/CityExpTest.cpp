#include <cmath>

#include "app/activities/ActivityController.h"
#include "app/activities/speaking/ExpView.h"
#include "app/model/ActivityContent.h"
#include "app/utils/Misc.h"
#include "players/Players.h"
#include "runtime/display/BitmapData.h"
#include "support/AppTest.h"

namespace kz {
namespace {

class CityExpTest : public AppTest, public testing::WithParamInterface<Size> {
protected:
    // The speaking game at this screen's size, once its first shop is asked and the truck has parked before it.
    Ref<ExpView> startParked() {
        launch({.machine = {.edition = "english", .size = GetParam()}});
        startGame(*app, "city", "exp", 1);
        auto view = runningGame()->aview.as<ExpView>();
        if (!view) return view;
        if (!app->waitUntil([&] { return !view->target().empty(); })) {
            ADD_FAILURE() << "no shop asked";
            return {};
        }
        app->wait(1600ms);
        return view;
    }
};
class CityExpSceneTest : public AppTest {};

// The one shown object of that name under `root`.
DisplayObject* shownPart(DisplayObject& root, std::string_view name) {
    std::vector<DisplayObject*> found;
    Misc::collectShown(root, {name}, found);
    return found.size() == 1 ? found.front() : nullptr;
}

// The parked truck, with the firefighter on its back step, stands clear of the speech button, and her head is large
// enough for her mouth and her glad and sorry faces to be seen; a skipped shop's rain cloud comes whole onto the
// screen, below its top edge and clear of the time and the stars.
TEST_P(CityExpTest, TheTruckParksClearOfTheSpeechButtonAndTheRainCloudOfASkipClearOfTheBar) {
    const auto view = startParked();
    ASSERT_TRUE(view);
    MovieClip& truck = view->ui->child("truck");
    EXPECT_FALSE(truck.stageBounds().intersects(view->soundTool->stageBounds()));
    const DisplayObject* head = shownPart(truck, "head");
    ASSERT_TRUE(head);
    EXPECT_GE(head->stageBounds().height, 0.16 * stage().size().height);

    ASSERT_TRUE(app->waitUntil([&] { return view->target().empty(); }, 25s)) << "no skip";
    app->wait(400ms);
    MovieClip& cloud = view->ui->child("cloud");
    ASSERT_GT(cloud.alpha, 0.99);
    const Rect box = cloud.stageBounds();
    EXPECT_GE(box.y, 0);
    // Its box may reach over the bar's corner, its drawing not.
    for (const char* part : {"timeScoreInterface", "btnKivoBook", "btnQuit"}) {
        const Rect bar = Driver::find(part)->stageBounds();
        BitmapData under(static_cast<int>(std::ceil(bar.width)), static_cast<int>(std::ceil(bar.height)));
        under.draw(Ref<DisplayObject>(&cloud), cloud.stageMatrix().then(Matrix::translation(bar.topLeft() * -1)));
        EXPECT_TRUE(under.opaqueBounds().isEmpty()) << "under " << part;
    }
    EXPECT_TRUE(app->errorTexts().empty()) << app->errorTexts();
}

// At a good answer the water comes from the nozzle in the firefighter's hand, joined by the hose to the truck, and
// reaches the flames of the building named before they go out.
TEST_P(CityExpTest, TheJetLeavesTheNozzleAndReachesTheFlames) {
    const auto view = startParked();
    ASSERT_TRUE(view);
    MovieClip& truck = view->ui->child("truck");
    const Ref<MovieClip> building = view->ui->get<Sprite>("buildingContainer").children().back().as<MovieClip>();
    ASSERT_TRUE(building);
    const Rect flames = building->child("fire").stageBounds();
    // Up to the first good answer.
    play(*app, Skill::perfect, 10ms, true);
    ASSERT_TRUE(app->waitUntil([&] { return truck.currentLabel() == "stopFire"; }, 2s));
    bool reached = false;
    for (int frame = 0; frame < 60 && !reached; ++frame) {
        app->wait(Seconds(1.0 / 60));
        DisplayObject* jet = shownPart(truck, "jet");
        DisplayObject* nozzle = shownPart(truck, "nozzle");
        DisplayObject* hose = shownPart(truck, "hose");
        ASSERT_TRUE(nozzle && hose);
        EXPECT_TRUE(nozzle->stageBounds().intersects(hose->stageBounds()));
        if (!jet) continue;
        const Rect water = jet->stageBounds();
        EXPECT_TRUE(water.intersects(nozzle->stageBounds())) << "frame " << frame;
        reached = water.intersects(flames);
    }
    EXPECT_TRUE(reached);
    EXPECT_TRUE(building->child("fire").isShown());
}

// Every building burns from its upper floor: no flame comes down over its ground floor, which begins a little below the
// middle of its front, nor over what stands before it, such as the animals at the zoo's gate or the ambulance at the
// hospital's door.
TEST_F(CityExpSceneTest, FlamesKeepToTheUpperFloor) {
    startGame(launch({.machine = {.edition = "english"}}), "city", "exp", 1);
    const Ref<MovieClip> building = ActivityView::getClip("building");
    stage().addChild(building);
    for (const std::string& key : ActivityContent::themeWords()) {
        building->gotoAndStop(key);
        app->wait(50ms);
        const Rect front = building->child("front").stageBounds();
        ASSERT_GT(front.height, 0) << key;
        EXPECT_LE(building->child("fire").stageBounds().bottom(), front.y + front.height * 0.6) << key;
    }
    building->removeFromParent();
}

INSTANTIATE_TEST_SUITE_P(Screens, CityExpTest, testing::Values(Size{1024, 768}, Size{1334, 750}, Size{2436, 1125}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace kz
