#include <algorithm>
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
// enough for her mouth and her glad and sorry faces to be seen. A skipped building's fire goes up in smoke that stays
// clear of the time, the stars and the buttons of the bar, and is gone within about a second, leaving the building
// there.
TEST_P(CityExpTest, TheTruckParksClearOfTheSpeechButtonAndASkippedFireGoesUpInSmokeClearOfTheBar) {
    const auto view = startParked();
    ASSERT_TRUE(view);
    MovieClip& truck = view->ui->child("truck");
    EXPECT_FALSE(truck.stageBounds().intersects(view->soundTool->stageBounds()));
    const DisplayObject* head = shownPart(truck, "head");
    ASSERT_TRUE(head);
    EXPECT_GE(head->stageBounds().height, 0.16 * stage().size().height);

    const Ref<MovieClip> building = view->ui->get<Sprite>("buildingContainer").children().back().as<MovieClip>();
    ASSERT_TRUE(building);
    // Parked short of it: the building to name is not partly behind the truck.
    const Rect shown = building->child("front").stageBounds();
    BitmapData over(static_cast<int>(std::ceil(shown.width)), static_cast<int>(std::ceil(shown.height)));
    over.draw(Ref<DisplayObject>(&truck), truck.stageMatrix().then(Matrix::translation(shown.topLeft() * -1)));
    const Rect covered = over.opaqueBounds(0x40);
    EXPECT_LT(covered.width * covered.height, 0.01 * shown.width * shown.height) << "the truck over the building";
    MovieClip& fire = building->child("fire");
    ASSERT_TRUE(app->waitUntil([&] { return view->target().empty(); }, 25s)) << "no skip";
    app->wait(300ms);
    ASSERT_EQ(fire.currentLabel(), "burnOut");
    // Its drawing may not reach over the bar, while it shows.
    for (const char* part : {"timeScoreInterface", "btnKivoBook", "btnQuit"}) {
        const Rect bar = Driver::find(part)->stageBounds();
        BitmapData under(static_cast<int>(std::ceil(bar.width)), static_cast<int>(std::ceil(bar.height)));
        under.draw(Ref<DisplayObject>(&fire), fire.stageMatrix().then(Matrix::translation(bar.topLeft() * -1)));
        EXPECT_TRUE(under.opaqueBounds().isEmpty()) << "under " << part;
    }
    // By the time the truck drives on the smoke has gone from the sky above it, and the soot and the burnt-out panes
    // are left on its front.
    app->wait(800ms);
    const Rect front = building->child("front").stageBounds();
    const auto drawn = [&](Rect area) {
        BitmapData seen(static_cast<int>(std::ceil(area.width)), static_cast<int>(std::ceil(area.height)));
        seen.draw(Ref<DisplayObject>(&fire), fire.stageMatrix().then(Matrix::translation(area.topLeft() * -1)));
        return !seen.opaqueBounds().isEmpty();
    };
    EXPECT_FALSE(drawn({front.x, 0, front.width, front.y})) << "smoke still over the roof";
    EXPECT_TRUE(drawn(front)) << "no trace of the fire";
    EXPECT_TRUE(app->errorTexts().empty()) << app->errorTexts();
}

// At a good answer the water comes from the nozzle in the firefighter's hand, joined by the hose to the truck. It lands
// on the flames of the building named, each window's in turn, and once it has reached a flame it keeps on it rather
// than sweeping over the sign between them.
TEST_P(CityExpTest, TheJetLeavesTheNozzleAndLandsOnEachFlame) {
    const auto view = startParked();
    ASSERT_TRUE(view);
    MovieClip& truck = view->ui->child("truck");
    const Ref<MovieClip> building = view->ui->get<Sprite>("buildingContainer").children().back().as<MovieClip>();
    ASSERT_TRUE(building);
    std::vector<DisplayObject*> found;
    Misc::collectShown(building->child("fire"), {"flame"}, found);
    ASSERT_EQ(found.size(), 2U);
    std::vector<Rect> flames;
    for (const DisplayObject* flame : found) flames.push_back(flame->stageBounds().grown(0.02 * stage().size().height));
    const auto onFlame = [&](Point tip) {
        return std::ranges::find_if(flames, [&](const Rect& flame) { return flame.contains(tip); }) - flames.begin();
    };
    // Up to the first good answer.
    play(*app, Skill::perfect, 10ms, true);
    ASSERT_TRUE(app->waitUntil([&] { return truck.currentLabel() == "stopFire"; }, 2s));
    std::vector<bool> reached(flames.size());
    const DisplayObject* landed = nullptr;
    for (int frame = 0; frame < 120; ++frame) {
        app->wait(Seconds(1.0 / 60));
        DisplayObject* jet = shownPart(truck, "jet");
        DisplayObject* nozzle = shownPart(truck, "nozzle");
        DisplayObject* hose = shownPart(truck, "hose");
        ASSERT_TRUE(nozzle && hose);
        EXPECT_TRUE(nozzle->stageBounds().intersects(hose->stageBounds()));
        if (!jet) continue;
        const Rect water = jet->stageBounds();
        EXPECT_TRUE(water.intersects(nozzle->stageBounds())) << "frame " << frame;
        // Where the water strikes: near the far end of the drawing, a little above its line from the nozzle.
        const Rect drawing = jet->localBounds();
        const Point tip = jet->localToGlobal({drawing.x + 0.95 * drawing.width, drawing.y + 0.69 * drawing.height});
        const auto flame = static_cast<std::size_t>(onFlame(tip));
        if (jet == landed) {
            EXPECT_LT(flame, flames.size()) << "off the flame at frame " << frame;
        }
        if (flame < flames.size()) {
            reached[flame] = true;
            landed = jet;
        }
    }
    EXPECT_EQ(std::ranges::count(reached, true), 2);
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
