#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "app/activities/ActivityController.h"
#include "app/activities/arcticAnimals/comp/ArcticAnimalsCompController.h"
#include "drive/Places.h"
#include "players/Players.h"
#include "runtime/display/BitmapData.h"
#include "support/AppTest.h"
#include "support/Marks.h"

namespace kz {
namespace {

// The snowfield as the child plays it: presses, rubs and lets go, and what the game counts.
class ArcticAnimalsCompViewTest : public AppTest, public testing::WithParamInterface<int> {
protected:
    ArcticAnimalsCompView& start(int level, Size screen = {1334, 750}) {
        startGame(launch({.machine = {.edition = "english", .size = screen}}), "arcticAnimals", "comp", level);
        view = runningGame()->aview.as<ArcticAnimalsCompView>();
        view->goodAnswer.add(&counting, [this] { ++good; });
        view->wrongAnswer.add(&counting, [this] { ++wrong; });
        EXPECT_TRUE(app->waitUntil([&] { return view->isPlaying() && !view->rubbable().empty(); }));
        return *view;
    }

    // The animal asked for, or at level 1 any that can be rubbed.
    [[nodiscard]] Ref<DisplayObject> wanted(bool right = true) const {
        for (const auto& animal : view->rubbable()) {
            if (view->isWanted(*animal) == right) return animal;
        }
        return nullptr;
    }

    // At level 1 an animal may be about to leave: this one has only just come.
    Ref<DisplayObject> newcomer() {
        std::vector<Ref<DisplayObject>> before = view->rubbable();
        Ref<DisplayObject> found;
        app->waitUntil(
            [&] {
                for (const auto& animal : view->rubbable()) {
                    if (std::ranges::find(before, animal) == before.end()) found = animal;
                }
                before = view->rubbable();
                return found != nullptr;
            },
            30s);
        return found;
    }

    // Presses there, rubs to and fro for that long, and lets go.
    void rub(Point at, Seconds time) {
        app->glideTo(at, 0s);
        app->press();
        double side = 20;
        for (Seconds rubbed = 0s; rubbed < time; rubbed += 100ms) {
            app->glideTo(at + Point{side, 0}, 100ms);
            side = -side;
        }
        app->release();
    }

    Ref<ArcticAnimalsCompView> view;
    Owner counting;
    int good = 0;
    int wrong = 0;
};

TEST_P(ArcticAnimalsCompViewTest, AFoundAnimalTakesNoMorePressesWhileItStillShows) {
    start(GetParam());
    const Ref<DisplayObject> animal = GetParam() == 1 ? newcomer() : wanted();
    ASSERT_TRUE(animal);
    const Point at = *Driver::touchPoint(animal);
    rub(at, 700ms);
    // It fades away only about 1.7 s after the release: rubbed again meanwhile, it counts for nothing.
    rub(at, 700ms);
    EXPECT_NE(animal->parent(), nullptr);
    app->wait(1s);
    EXPECT_EQ(std::tuple(good, wrong), std::tuple(1, 0));
    EXPECT_THAT(view->rubbable(), testing::Not(testing::Contains(animal)));
}

// The floe's animal stands near the right edge of a 4:3 screen, where its star has no room on its upper right: the star
// still comes beside it, on the screen, rather than on it or far away.
TEST_P(ArcticAnimalsCompViewTest, TheStarOfAFindLandsBesideTheAnimalEvenAtTheEdgeOfANarrowScreen) {
    if (GetParam() != 1) GTEST_SKIP() << "At level 1 any animal may be found.";
    start(1, {1024, 768});
    Ref<DisplayObject> animal;
    while (!animal || animal->parent()->name != "zone4") {
        animal = newcomer();
        ASSERT_TRUE(animal);
    }
    const Rect found = animal->stageBounds();
    rub(*Driver::touchPoint(animal), 700ms);
    // It is put in place after the frame.
    app->wait(100ms);
    const auto& marks = view->activityInterface->get<Sprite>("marks");
    ASSERT_EQ(marks.numChildren(), 1);
    const Rect box = marks.childAt(0).stageBounds();
    const Rect star = markMiddle(box);
    EXPECT_FALSE(star.intersects(found));
    EXPECT_TRUE(star.intersects(found.grown(star.width / 2)));
    EXPECT_LE(star.right(), 1024.5);
}

INSTANTIATE_TEST_SUITE_P(Levels, ArcticAnimalsCompViewTest, testing::Values(1, 2, 3));

TEST_P(ArcticAnimalsCompViewTest, OnlyAPressHeldLongEnoughIsJudgedAndAWrongAnimalStays) {
    if (GetParam() == 1) GTEST_SKIP() << "At level 1 every animal is wanted.";
    start(GetParam());
    ASSERT_TRUE(app->waitUntil([&] { return wanted() && wanted(false); }));
    const Ref<DisplayObject> other = wanted(false);
    const Point at = *Driver::touchPoint(other);
    rub(at, 400ms);
    app->wait(1s);
    EXPECT_EQ(std::tuple(good, wrong), std::tuple(0, 0));
    rub(at, 700ms);
    app->wait(1s);
    EXPECT_EQ(std::tuple(good, wrong), std::tuple(0, 1));
    EXPECT_THAT(view->rubbable(), testing::Contains(other));
}

// The cross of a wrong animal comes by the animal's corner, against what is drawn of it and its snow, not out in the
// sky where only the unseen glow of its reveal reaches: for the animal of every zone.
TEST_P(ArcticAnimalsCompViewTest, TheCrossOfAWrongAnimalComesByItsPicture) {
    if (GetParam() == 1) GTEST_SKIP() << "At level 1 every animal is wanted.";
    start(GetParam());
    ASSERT_TRUE(app->waitUntil([&] { return view->rubbable().size() == 4; }));
    int crosses = 0;
    for (const auto& animal : view->rubbable()) {
        if (view->isWanted(*animal)) continue;
        // What is painted of it and its snow, on the stage.
        const Rect box = animal->stageBounds();
        BitmapData pixels(static_cast<int>(std::ceil(box.width)), static_cast<int>(std::ceil(box.height)));
        pixels.draw(animal, animal->stageMatrix().then(Matrix::translation(box.topLeft() * -1)));
        const Rect painted = pixels.opaqueBounds(0x40);
        const Rect drawn{box.x + painted.x, box.y + painted.y, painted.width, painted.height};
        rub(*Driver::touchPoint(animal), 700ms);
        app->wait(100ms);
        const DisplayObject* cross = shownCross(*view);
        ASSERT_TRUE(cross) << animal->name;
        ++crosses;
        const Rect mark = markMiddle(cross->stageBounds());
        const double apartX = std::max({0.0, mark.x - drawn.right(), drawn.x - mark.right()});
        const double apartY = std::max({0.0, mark.y - drawn.bottom(), drawn.y - mark.bottom()});
        // Off the animal by the margin that marks keep from a body, and no further.
        EXPECT_LE(std::hypot(apartX, apartY), 1.5 * mark.width) << animal->name << " in " << animal->parent()->name;
        app->wait(1500ms);
    }
    EXPECT_EQ(crosses, 3);
}

}  // namespace
}  // namespace kz
