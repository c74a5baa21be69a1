#include <gmock/gmock.h>

#include "app/activities/ActivityController.h"
#include "app/activities/speaking/ExpView.h"
#include "players/Players.h"
#include "support/AppTest.h"
#include "support/Screens.h"

namespace kz {
namespace {

// Luke's swim on a screen of one shape, frame by frame.
class SeaAnimalsExpScreensTest : public AppTest, public testing::WithParamInterface<Size> {};

// The sea floor carries the animals along: one that came in along the sand would pass under the speech button in the
// corner, and one photographed that stayed where it was would pass under Luke as he swims on. Every photo is seen. The
// third animal is left unnamed, and the next one comes while Luke is already on his way. Luke is seen whole.
TEST_P(SeaAnimalsExpScreensTest, TheAnimalsKeepClearOfLukeAndTheSpeechButtonAndEachHasItsPhotoTaken) {
    startGame(launch({.machine = {.edition = "english", .size = GetParam()}}), "seaAnimals", "exp", 2);
    const auto view = runningGame()->aview.as<ExpView>();
    ASSERT_TRUE(view);
    const Sprite& items = view->ui->get<Sprite>("itemContainer");
    const MovieClip& luke = view->ui->child("character");
    const MovieClip& photo = view->ui->child("animalPhoto");
    int named = 0;
    int frames = 0;
    bool skipped = false;
    std::string unnamed;
    const Seconds until = now() + 70s;
    while (named < 5 && now() < until) {
        const bool answers = named != 2 || skipped;
        if (answers && view->isPlaying() && view->soundTool->takesTaps() && !view->target().empty()) {
            const std::string asked = view->target();
            // The game's count so far.
            if (play(*app, Skill::perfect, 100ms, true).good > named) {
                ++named;
                app->wait(100ms);
                EXPECT_TRUE(photo.isShown() && photo.alpha == 1) << "no photo of the " << asked;
                EXPECT_EQ(photo.currentLabel(), asked);
            }
        } else {
            app->wait(Seconds(1.0 / framesPerSecond));
            if (!answers && !view->target().empty()) unnamed = view->target();
            skipped = skipped || (!unnamed.empty() && view->target().empty());
        }
        ++frames;
        const Rect button = view->soundTool->visible ? view->soundTool->stageBounds() : Rect{};
        // His body, without the shadow on the sand below him, which comes first.
        Rect diver;
        for (int child = 1; child < luke.numChildren(); ++child)
            diver = diver.united(ExpView::drawnBounds(luke.childAt(child)));
        // Stretched out as he swims, his flippers reach far behind him: a narrow screen must not cut them.
        EXPECT_THAT(hiddenParts(diver, GetParam()), testing::IsEmpty())
            << "Luke cut off, frame " << frames << ": " << diver.x << "," << diver.y << " " << diver.width << "x"
            << diver.height;
        // Each part as it is drawn: a shadow on the sand may lie below the button while its animal is above it.
        for (const auto& item : items.children()) {
            if (!item->isShown() || item->alpha < 0.05) continue;
            for (const auto& part : dynamic_cast<const Sprite&>(*item).children()) {
                const Rect drawn = ExpView::drawnBounds(*part);
                EXPECT_FALSE(drawn.intersects(button)) << item->name << " under the speech button, frame " << frames;
                EXPECT_FALSE(drawn.intersects(diver)) << item->name << " under Luke, frame " << frames;
            }
        }
        if (HasFailure()) break;
    }
    EXPECT_EQ(named, 5);
    EXPECT_TRUE(skipped);
}

// The shown part of that name anywhere inside, or null.
const DisplayObject* shownPart(const DisplayObject& in, std::string_view name) {
    if (!in.isShown()) return nullptr;
    if (in.name == name) return &in;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&in))
        for (const auto& child : sprite->children())
            if (const DisplayObject* found = shownPart(*child, name)) return found;
    return nullptr;
}

// A photo that faded where it was shown would be lost in open water: it goes into the bag at Luke's belt, and is gone
// only once it is there. On its way it never passes over his face, which is glad and says the word.
class SeaAnimalsExpTest : public AppTest {};

TEST_F(SeaAnimalsExpTest, APhotoGoesIntoLukesBagBeforeItIsGone) {
    startGame(launch({.machine = {.edition = "english"}}), "seaAnimals", "exp", 1);
    const auto view = runningGame()->aview.as<ExpView>();
    ASSERT_TRUE(view);
    const MovieClip& luke = view->ui->child("character");
    const MovieClip& photo = view->ui->child("animalPhoto");
    ASSERT_TRUE(app->waitUntil([&] { return view->isPlaying() && view->soundTool->takesTaps(); }));
    ASSERT_EQ(play(*app, Skill::perfect, 100ms, true).good, 1);
    ASSERT_TRUE(app->waitUntil([&] { return photo.alpha == 1; }));
    Point last = photo.stageBounds().center();
    const Point shown = last;
    for (int frame = 0; frame < 3 * framesPerSecond && photo.isShown() && photo.alpha > 0; ++frame) {
        last = photo.stageBounds().center();
        // His eyes and mouth, in their own turned square.
        const DisplayObject* face = shownPart(luke, "gaze");
        ASSERT_TRUE(face);
        const Rect drawn = ExpView::drawnBounds(photo);
        const Rect features = face->localBounds();
        for (const Point at : {drawn.center(), Point{drawn.x, drawn.y}, Point{drawn.right(), drawn.y},
                               Point{drawn.x, drawn.bottom()}, Point{drawn.right(), drawn.bottom()}}) {
            EXPECT_FALSE(features.contains(face->globalToLocal(at))) << "the photo over Luke's face, frame " << frame;
        }
        app->wait(Seconds(1.0 / framesPerSecond));
    }
    EXPECT_EQ(photo.alpha, 0) << "the photo stays";
    const DisplayObject* bag = shownPart(luke, "photoBag");
    ASSERT_TRUE(bag);
    EXPECT_NE(last, shown) << "the photo faded where it was shown";
    EXPECT_TRUE(bag->stageBounds().contains(last))
        << "the photo was last seen away from the bag: " << last.x << "," << last.y << " bag " << bag->stageBounds().x
        << "," << bag->stageBounds().y << " " << bag->stageBounds().width << "x" << bag->stageBounds().height;
}

INSTANTIATE_TEST_SUITE_P(Screens, SeaAnimalsExpScreensTest, testing::ValuesIn(screenShapes), screenName);

}  // namespace
}  // namespace kz
