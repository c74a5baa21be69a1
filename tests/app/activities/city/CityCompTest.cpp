#include <algorithm>
#include <string>

#include "app/activities/ActivityController.h"
#include "app/activities/ActivityView.h"
#include "app/activities/city/comp/CityCompController.h"
#include "app/activities/mechanics/DropView.h"
#include "app/model/account/AccountManager.h"
#include "drive/Driver.h"
#include "drive/Places.h"
#include "players/Players.h"
#include "support/AppTest.h"

namespace kz {
namespace {

// The buildings of the street that stand burned down, and those on fire.
struct Street {
    int burned = 0;
    int burning = 0;
};

void look(const DisplayObject& object, Street& street) {
    const auto* clip = dynamic_cast<const MovieClip*>(&object);
    if (clip && clip->currentLabel().ends_with("_burned")) ++street.burned;
    if (clip && clip->name == "fire" && clip->isOnStage() && clip->alpha > 0.5) ++street.burning;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (const auto& child : sprite->children()) look(*child, street);
    }
}

Street street(const ActivityView& view) {
    Street seen;
    look(*view.activityView, seen);
    return seen;
}

class CityCompTest : public AppTest {};

// At level 1 the first fire is lit while the countdown runs, but it burns only from its end: the child finds the
// building on fire and every other one standing, and has the whole delay to put it out.
TEST_F(CityCompTest, TheFirstFireBurnsOnlyOnceTheCountdownIsOver) {
    launch({});
    startGame(*app, "city", "comp", 1);
    const ActivityView& view = *runningGame()->aview;
    Street atStart = street(view);
    EXPECT_EQ(atStart.burned, 0);
    EXPECT_EQ(atStart.burning, 1);
    play(*app, Skill::idle, 800ms);
    EXPECT_EQ(street(view).burned, 0) << "burned down before the shortest delay";
    // Left alone, it does burn down in the end.
    play(*app, Skill::idle, 4s);
    EXPECT_GE(street(view).burned, 1);
}

// At level 1 a building may burn down while the truck is on its way to it. Brought there once it has, or to any
// building before the next fire is lit, the truck only goes back: nothing was asked, and no mistake is booked.
TEST_F(CityCompTest, TheTruckBroughtWhereNoFireBurnsIsNoAnswer) {
    launch({});
    startGame(*app, "city", "comp", 1);
    auto& view = dynamic_cast<DropView&>(*runningGame()->aview);
    int wrong = 0;
    Owner counting;
    view.wrongAnswer.add(&counting, [&] { ++wrong; });
    ASSERT_TRUE(app->waitUntil([&] { return view.isPlaying(); }));
    const auto burning = std::ranges::find_if(view.zones, [](const Ref<DisplayObject>& building) {
        return dynamic_cast<MovieClip&>(*building).child("fire").alpha > 0.5;
    });
    ASSERT_NE(burning, view.zones.end());
    ASSERT_TRUE(app->grab(view.things.front()));
    app->glideTo((*burning)->stageBounds().center(), 200ms);
    ASSERT_TRUE(app->waitUntil([&] { return street(view).burned == 1; }, 5s));
    app->release();
    app->wait(100ms);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(AccountManager::currentAccountSelected->currentActivitySummary->errors(), 0);
    EXPECT_EQ(AccountManager::currentAccountSelected->currentActivitySummary->goodAnswers(), 0);
}

// At level 1 a truck let go over a building whose fire is lit only in the frame that takes the drop, the fire never
// drawn before the finger left, puts out no fire and is no mistake: it only goes back.
TEST_F(CityCompTest, ATruckLetGoBeforeItsBuildingCaughtFireIsNoAnswer) {
    launch({});
    startGame(*app, "city", "comp", 1);
    auto& view = dynamic_cast<CityCompView&>(*runningGame()->aview);
    int good = 0, wrong = 0;
    Owner watching;
    view.goodAnswer.add(&watching, [&] { ++good; });
    view.wrongAnswer.add(&watching, [&] { ++wrong; });
    ASSERT_TRUE(app->waitUntil([&] { return view.isPlaying(); }));
    const auto quiet = std::ranges::find_if(view.zones, [](const Ref<DisplayObject>& building) {
        return dynamic_cast<MovieClip&>(*building).child("fire").alpha < 0.5;
    });
    ASSERT_NE(quiet, view.zones.end());
    ASSERT_TRUE(app->grab(view.things.front()));
    app->glideTo((*quiet)->stageBounds().center(), 200ms);
    // Lit by a timer of the next frame, which runs before that frame takes the finger's lifting.
    watching.later([&] { view.updateNewItem(dynamic_cast<MovieClip&>(**quiet).currentLabel()); });
    app->release();
    app->wait(3s);
    EXPECT_EQ(good, 0);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(AccountManager::currentAccountSelected->currentActivitySummary->goodAnswers(), 0);
}

// At level 1 a child who waits watches fires go out by themselves and is blamed for none: the firefighter keeps his
// face, and the hand that shows where to take the truck leads only to a building on fire, never to one that burned.
TEST_F(CityCompTest, AChildWhoWaitsIsBlamedForNoFire) {
    launch({});
    startGame(*app, "city", "comp", 1);
    auto& view = dynamic_cast<DropView&>(*runningGame()->aview);
    ASSERT_TRUE(app->waitUntil([&] { return view.isPlaying(); }));
    MovieClip& firefighter = dynamic_cast<MovieClip&>(*view.things.front()).child("firefighter");
    const auto onFire = [&] {
        return std::ranges::any_of(view.zones, [](const Ref<DisplayObject>& zone) {
            auto& building = dynamic_cast<MovieClip&>(*zone);
            return !building.currentLabel().ends_with("_burned") && building.child("fire").alpha > 0;
        });
    };
    int sorry = 0, astray = 0, hands = 0;
    app->waitUntil(
        [&] {
            if (firefighter.currentLabel() == "wrongAnswer") ++sorry;
            const DisplayObject* hand = Driver::find("dragHint");
            if (hand && hand->alpha > 0) ++(onFire() ? hands : astray);
            return false;
        },
        30s);
    EXPECT_GE(street(view).burned, 3);
    EXPECT_GT(hands, 0) << "the hand showed the way at all";
    EXPECT_EQ(astray, 0) << "frames in which the hand showed with no fire to put out";
    EXPECT_EQ(sorry, 0) << "frames in which the firefighter looked sorry";
}

}  // namespace
}  // namespace kz
