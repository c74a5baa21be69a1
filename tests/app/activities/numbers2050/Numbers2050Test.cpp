#include <gmock/gmock.h>

#include "app/activities/ActivityController.h"
#include "app/activities/KivoBubble.h"
#include "app/activities/numbers2050/exp/Numbers2050ExpModel.h"
#include "app/activities/numbers2050/exp/Numbers2050ExpView.h"
#include "app/model/ActivityContent.h"
#include "app/model/account/AccountManager.h"
#include "app/utils/Misc.h"
#include "players/Players.h"
#include "runtime/text/TextField.h"
#include "support/AppTest.h"

namespace kz {
namespace {

struct NumberCase {
    const char* key;
    int value;
};

constexpr NumberCase numberCases[] = {
    {"twenty", 20},
    {"twenty_one", 21},
    {"thirty_nine", 39},
    {"forty", 40},
    {"forty_nine", 49},
    {"fifty", 50},
    // Only the theme's own keys, exactly as written, are numbers.
    {"Twenty", 0},
    {"twenty_", 0},
    {"twentyone", 0},
    {"twenty_ten", 0},
    {"fifty_one", 0},
    {"zero", 0},
    {"21", 0},
    {"", 0},
};

TEST(Numbers2050NumbersTest, KeysOfTheThemeAreTheirNumbersAndAnythingElseIsNone) {
    for (const auto& [key, value] : numberCases) EXPECT_EQ(Numbers2050ExpModel::getIntFromString(key), value) << key;
}

// The egg hunt as a child plays it, watched through its scene.
class Numbers2050CompTest : public AppTest {
protected:
    ActivityView& start(int level) {
        startGame(launch({.machine = {.edition = "english"}}), "numbers2050", "comp", level);
        ActivityView& view = *runningGame()->aview;
        view.wrongAnswer.add(&watching, [this] { ++wrongs; });
        return view;
    }

    static int goods() { return AccountManager::currentAccountSelected->currentActivitySummary->goodAnswers(); }
    static MovieClip& place(ActivityView& view, int index) {
        return view.ui->child("hiddingPlace" + std::to_string(index));
    }
    static int number(MovieClip& place) { return std::stoi(place.textField("egg.eggNumber").text()); }
    Point hunter(ActivityView& view) { return view.ui->child("character").stageBounds().center(); }

    Owner watching;
    int wrongs = 0;
};

TEST_F(Numbers2050CompTest, AtLevelOneAnEggPeeksOutForAWhileAndATapBringsItOutUntilItIsGiven) {
    ActivityView& view = start(1);
    MovieClip& first = place(view, 0);
    const Ref<MovieClip> peeking = first.child("hiddenEgg");
    const Ref<MovieClip> egg = first.child("egg");
    ASSERT_TRUE(app->waitUntil([&] { return peeking->isShown(); }, 1s));
    // Left alone, it goes back in after 4 s, fading for half a second, and its place stays empty for 2.5 s at least.
    app->wait(4s);
    EXPECT_TRUE(app->waitUntil([&] { return !peeking->isShown(); }, 600ms));
    app->wait(1900ms);
    EXPECT_FALSE(peeking->isShown());
    ASSERT_TRUE(app->waitUntil([&] { return peeking->isShown(); }, 11s));

    // A tap on its hiding place, as it fades in.
    const Rect pot = first.stageBounds();
    app->tap(Point{pot.center().x, pot.bottom() - 20});
    EXPECT_TRUE(egg->isShown());
    EXPECT_FALSE(peeking->isShown());
    const int value = number(first);
    EXPECT_GE(value, 20);
    EXPECT_LE(value, 50);
    // Out of hiding, it has no time limit.
    app->wait(6s);
    EXPECT_TRUE(egg->isShown());

    ASSERT_TRUE(app->carry(egg, hunter(view)));
    EXPECT_EQ(goods(), 1);
    EXPECT_FALSE(egg->isShown());
    EXPECT_EQ(wrongs, 0);
}

TEST_F(Numbers2050CompTest, FromLevelTwoOnlyTheEggOfTheNumberSaidIsGood) {
    ActivityView& view = start(2);
    ASSERT_TRUE(app->waitUntil([&] { return !view.target().empty(); }));
    const std::string asked = view.target();
    std::vector<MovieClip*> right;
    std::vector<MovieClip*> wrong;
    for (int index = 0; index < 5; ++index) {
        MovieClip& shown = place(view, index);
        ASSERT_TRUE(app->waitUntil([&] { return shown.child("egg").alpha == 1; }, 1s));
        (number(shown) == Numbers2050ExpModel::getIntFromString(asked) ? right : wrong).push_back(&shown);
    }
    ASSERT_FALSE(right.empty()) << "no egg shows " << asked;
    ASSERT_FALSE(wrong.empty());

    // Let go on the lawn, an egg is no answer; given wrongly, it counts as an error. Either way it goes back, still
    // shown, and the same number is still asked for.
    const Ref<MovieClip> other = wrong.front()->child("egg");
    const Point home = other->position();
    for (const Point to : {Point{hunter(view).x - 500, hunter(view).y}, hunter(view)}) {
        ASSERT_TRUE(app->carry(other, to));
        EXPECT_EQ(other->position(), home);
        EXPECT_TRUE(other->isShown());
    }
    EXPECT_EQ(wrongs, 1);
    EXPECT_EQ(view.target(), asked);

    const Ref<MovieClip> egg = right.front()->child("egg");
    ASSERT_TRUE(app->carry(egg, hunter(view)));
    EXPECT_EQ(goods(), 1);
    EXPECT_FALSE(egg->isShown());
    // The next number asked for is on an egg still shown.
    ASSERT_TRUE(app->waitUntil([&] { return !view.target().empty(); }, 2s));
    EXPECT_TRUE(std::ranges::any_of(
        wrong, [&](MovieClip* left) { return number(*left) == Numbers2050ExpModel::getIntFromString(view.target()); }));
}

// An egg does not look as if it could be carried: as play begins a hand takes one towards the hunter, until the child
// carries one. At level 1, where any egg is good, it presses on one peeking out; once a number is asked it carries an
// egg with no number from the lawn, since the egg of a number that it pressed on would be taken for the answer.
class Numbers2050HandTest : public Numbers2050CompTest, public testing::WithParamInterface<int> {};

TEST_P(Numbers2050HandTest, AHandTakesAnEggTowardsTheHunterUntilTheChildCarriesOne) {
    const int level = GetParam();
    ActivityView& view = start(level);
    ASSERT_TRUE(app->waitUntil([] { return Driver::find("dragHint") != nullptr; }, 300ms)) << "no hand";
    const DisplayObject* hand = Driver::find("dragHint");
    const Point pressed = hand->localToGlobal({0, 0});
    MovieClip* under = nullptr;
    for (int index = 0; index < 5; ++index) {
        for (const char* egg : {"egg", "hiddenEgg"}) {
            MovieClip& shown = place(view, index).child(egg);
            if (shown.isShown() && shown.stageBounds().contains(pressed)) under = &shown;
        }
    }
    if (level == 1) {
        ASSERT_TRUE(under) << "the hand presses on no egg that is seen";
    } else {
        EXPECT_FALSE(under) << "the hand presses on the egg of a number";
    }
    double nearest = (hunter(view) - pressed).length();
    for (const Seconds end = now() + 1500ms; now() < end;) {
        app->wait(Seconds(1.0 / 30));
        if (const DisplayObject* still = Driver::find("dragHint")) {
            nearest = std::min(nearest, (hunter(view) - still->localToGlobal({0, 0})).length());
        }
    }
    EXPECT_LT(nearest, (hunter(view) - pressed).length() - 100) << "the hand does not go towards her";
    ASSERT_TRUE(Driver::find("dragHint"));
    const Ref<DisplayObject> given = under ? Ref<DisplayObject>(under) : place(view, 0).child("egg");
    ASSERT_TRUE(app->carry(given, hunter(view)));
    EXPECT_FALSE(Driver::find("dragHint")) << "once the child carries an egg";
    EXPECT_EQ(goods() + wrongs, 1) << "the egg under the hand was no longer there to be given";
}

INSTANTIATE_TEST_SUITE_P(Levels, Numbers2050HandTest, testing::Values(1, 3));

struct RepeatCase {
    int level;
    int repeats;
};

void PrintTo(const RepeatCase& repeat, std::ostream* out) {
    *out << "level " << repeat.level;
}

class Numbers2050RepeatTest : public Numbers2050CompTest, public testing::WithParamInterface<RepeatCase> {};

// The number asked for is said again until its egg is found: every 5 s at level 2, every 10 s at level 3.
TEST_P(Numbers2050RepeatTest, TheNumberAskedIsSaidAgainUntilFound) {
    ActivityView& view = start(GetParam().level);
    ASSERT_TRUE(app->waitUntil([&] { return !view.target().empty(); }));
    app->takeSounds();
    app->wait(21s);
    EXPECT_EQ(std::ranges::count(app->takeSounds(), "activity-" + view.target()), GetParam().repeats);
}

INSTANTIATE_TEST_SUITE_P(Levels, Numbers2050RepeatTest, testing::Values(RepeatCase{2, 4}, RepeatCase{3, 2}),
                         [](const auto& info) { return "level" + std::to_string(info.param.level); });

// The hint of a number that was skipped goes with it: left open, it would show that number while the next is asked.
TEST(Numbers2050ExpTest, ASkipTakesAwayTheHintOfTheSkippedNumber) {
    Driver app({.machine = {.edition = "spanish"}});
    startGame(app, "numbers2050", "exp", 2);
    const Ref<ActivityView> view = runningGame()->aview;
    ASSERT_TRUE(app.waitUntil([&] { return !view->target().empty(); }));
    const std::string skipped = view->target();
    const auto hintsOf = [](const std::string& key) {
        return std::ranges::count_if(Driver::findAll<KivoBubble>(),
                                     [&](const auto& bubble) { return bubble->name == key; });
    };
    app.wait(10500ms);
    ASSERT_EQ(hintsOf(skipped), 1);
    ASSERT_TRUE(app.waitUntil([&] { return view->target() != skipped && !view->target().empty(); }, 12s));
    EXPECT_EQ(hintsOf(skipped), 0);
    EXPECT_TRUE(app.errorTexts().empty()) << app.errorTexts();
}

// The hiding place left behind stands ahead of the hunter as she walks on: it and its nest have faded before the
// scroll carries them over her (a balloon that flies off may fly on).
TEST(Numbers2050ExpTest, ThePlaceLeftBehindHasFadedBeforeItPassesTheHunter) {
    Driver app({.machine = {.edition = "spanish"}});
    startGame(app, "numbers2050", "exp", 1);
    const Ref<ActivityView> view = runningGame()->aview;
    ASSERT_TRUE(app.waitUntil([&] { return !view->target().empty(); }));
    const std::string skipped = view->target();
    ASSERT_TRUE(app.waitUntil([&] { return view->target().empty(); }, 25s)) << "no skip";
    const MovieClip& places = view->ui->child(numbers2050Walk.itemContainer);
    ASSERT_TRUE(app.waitUntil([&] { return places.numChildren() == 2; }, 3s)) << "no walk on";
    const Ref<DisplayObject> left = places.children().front();
    ASSERT_EQ(left->name, skipped);
    for (int step = 0; step < 30; ++step) {
        // Her frames are drawn anew as she sets off.
        std::vector<DisplayObject*> bodies;
        Misc::collectShown(view->ui->child("character"), {"body"}, bodies);
        ASSERT_FALSE(bodies.empty());
        for (const auto& part : dynamic_cast<const Sprite&>(*left).children()) {
            if (part->name != "balloon" && part->stageBounds().intersects(bodies.front()->stageBounds())) {
                EXPECT_LT(part->alpha, 0.05) << part->name << " passes through her";
            }
        }
        app.wait(50ms);
    }
    EXPECT_TRUE(app.errorTexts().empty()) << app.errorTexts();
}

}  // namespace
}  // namespace kz
