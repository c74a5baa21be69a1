#include <gmock/gmock.h>

#include <cstdint>

#include "app/activities/ActivityController.h"
#include "app/model/account/AccountManager.h"
#include "catalogue/Catalogue.h"
#include "players/Players.h"
#include "support/AppTest.h"

namespace kz {
namespace {

constexpr const char* homes[] = {"sandAnimals", "herbAnimals", "lakeAnimals", "treeAnimals"};

// The wash as a child plays it, watched through its scene.
class WildAnimalsCompTest : public AppTest {
protected:
    void SetUp() override {
        // The game is in the store once the theme is finished.
        if (!Catalogue::isFinished("wildAnimals")) GTEST_SKIP() << "wildAnimals is not finished yet";
        AppTest::SetUp();
    }

    ActivityView& start(int level) {
        startGame(launch({.machine = {.edition = "spanish"}}), "wildAnimals", "comp", level);
        ActivityView& view = *runningGame()->aview;
        view.wrongAnswer.add(&watching, [this] { ++wrongs; });
        return view;
    }

    static int goods() { return AccountManager::currentAccountSelected->currentActivitySummary->goodAnswers(); }
    static int errors() { return AccountManager::currentAccountSelected->currentActivitySummary->errors(); }
    static Point basin(ActivityView& view) { return view.ui->child("basinActiveZone").stageBounds().center(); }
    // The first home whose animal is fully shown and muddy, or clean.
    MovieClip* shownAnimal(ActivityView& view, bool muddy) {
        for (const char* home : homes) {
            MovieClip& clip = view.ui->child(home);
            if (clip.alpha == 1 && clip.currentLabel().ends_with("_dirty") == muddy) return &clip;
        }
        return nullptr;
    }

    Owner watching;
    int wrongs = 0;
};

// A washed animal comes back to its home clean, where it shows a moment before it goes, and the home then stays empty
// a while; a clean one put into the tub is wrong, and those on show stay on rather than leave as its cross shows.
TEST_F(WildAnimalsCompTest, AtLevelOneOnlyAMuddyAnimalIsGoodToWashAndAWashedOneLeavesItsHomeEmptyAWhile) {
    ActivityView& view = start(1);

    MovieClip* clean = nullptr;
    ASSERT_TRUE(app->waitUntil([&] { return (clean = shownAnimal(view, false)) != nullptr; }, 30s));
    const Point place = clean->position();
    ASSERT_TRUE(app->carry(*clean, basin(view)));
    EXPECT_EQ(wrongs, 1);
    EXPECT_EQ(errors(), 0);
    EXPECT_EQ(clean->position(), place);
    EXPECT_EQ(clean->alpha, 1);
    std::vector<std::pair<const MovieClip*, std::string>> onShow;
    for (const char* home : homes) {
        const MovieClip& clip = view.ui->child(home);
        if (clip.alpha == 1) onShow.emplace_back(&clip, clip.currentLabel());
    }
    app->wait(1s);
    for (const auto& [clip, label] : onShow) {
        EXPECT_EQ(clip->alpha, 1) << label << " left as the cross showed";
        EXPECT_EQ(clip->currentLabel(), label);
    }

    MovieClip* muddy = nullptr;
    ASSERT_TRUE(app->waitUntil([&] { return (muddy = shownAnimal(view, true)) != nullptr; }, 30s));
    // Its mud, which comes just after it as it fades in, is on it once it is fully shown.
    EXPECT_TRUE(muddy->child("mud").visible);
    const Point home = muddy->position();
    const std::string washed = muddy->currentLabel().substr(0, muddy->currentLabel().size() - 6);
    ASSERT_TRUE(app->carry(*muddy, basin(view)));
    EXPECT_EQ(goods(), 1);
    EXPECT_EQ(muddy->currentLabel(), washed);
    EXPECT_EQ(muddy->alpha, 1);
    ASSERT_TRUE(app->waitUntil([&] { return muddy->position() == home; }, 1s)) << "it never came home";
    EXPECT_EQ(muddy->currentLabel(), washed);
    EXPECT_GT(muddy->alpha, 0);
    // Gone within a second, empty a while, then a new animal comes within a few.
    ASSERT_TRUE(app->waitUntil([&] { return muddy->alpha == 0; }, 1s));
    app->wait(400ms);
    EXPECT_EQ(muddy->alpha, 0);
    EXPECT_TRUE(app->waitUntil([&] { return muddy->alpha > 0; }, 5s));
}

// At level 1, when the countdown ends, a muddy animal is there to wash, and no home's animal is still fading in: what
// came during the countdown is wholly there. Whatever the chance draws of the homes' first arrivals.
class WildAnimalsCompSeedsTest : public WildAnimalsCompTest, public testing::WithParamInterface<std::uint64_t> {};

TEST_P(WildAnimalsCompSeedsTest, AtLevelOneWhatCameDuringTheCountdownIsWhollyThereWhenItEnds) {
    startGame(launch({.machine = {.edition = "spanish", .seed = GetParam()}}), "wildAnimals", "comp", 1);
    ActivityView& view = *runningGame()->aview;
    ASSERT_TRUE(view.isPlaying());
    for (const char* home : homes) {
        const double alpha = view.ui->child(home).alpha;
        EXPECT_TRUE(alpha == 0 || alpha == 1) << home << " is still fading in, at " << alpha;
    }
    EXPECT_NE(shownAnimal(view, true), nullptr) << "no muddy animal to wash";
}

// Animals come and go by themselves at level 1, but the plain is never without one to wash while play runs: the last
// muddy one stays until another is wholly there.
TEST_P(WildAnimalsCompSeedsTest, AtLevelOneAMuddyAnimalIsAlwaysThereToWash) {
    startGame(launch({.machine = {.edition = "spanish", .seed = GetParam()}}), "wildAnimals", "comp", 1);
    ActivityView& view = *runningGame()->aview;
    while (view.isPlaying()) {
        const MovieClip* muddy = shownAnimal(view, true);
        ASSERT_TRUE(muddy) << "nothing to wash at " << now().count() << " s";
        ASSERT_TRUE(muddy->child("mud").visible);
        app->wait(Seconds(1.0 / 30));
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, WildAnimalsCompSeedsTest, testing::Values(1, 2, 3, 4, 5, 6));

TEST_F(WildAnimalsCompTest, FromLevelTwoOnlyTheAnimalNamedIsGoodAndAWrongOneCountsAnErrorForIt) {
    ActivityView& view = start(2);
    for (const char* home : homes) EXPECT_EQ(view.ui->child(home).alpha, 1) << home;
    ASSERT_TRUE(app->waitUntil([&] { return !view.target().empty(); }));
    const std::string asked = view.target();
    MovieClip* named = nullptr;
    MovieClip* other = nullptr;
    for (const char* home : homes) {
        MovieClip& clip = view.ui->child(home);
        EXPECT_TRUE(clip.currentLabel().ends_with("_dirty"));
        EXPECT_TRUE(clip.child("mud").visible) << home;
        (clip.currentLabel() == asked + "_dirty" ? named : other) = &clip;
    }
    ASSERT_NE(named, nullptr) << asked << " is not on show";
    ASSERT_NE(other, nullptr);

    // Let go away from the tub, an animal is no answer; in it, the wrong one is an error.
    const Point place = other->position();
    ASSERT_TRUE(app->carry(*other, place + Point{0, 150}));
    EXPECT_EQ(wrongs, 0);
    ASSERT_TRUE(app->carry(*other, basin(view)));
    EXPECT_EQ(wrongs, 1);
    EXPECT_EQ(errors(), 1);
    EXPECT_EQ(other->position(), place);
    EXPECT_EQ(view.target(), asked);

    ASSERT_TRUE(app->carry(*named, basin(view)));
    EXPECT_EQ(goods(), 1);
    EXPECT_EQ(named->currentLabel(), asked) << "the washed one shows clean";
    // While its home's next animal fades in, it cannot be picked up.
    ASSERT_TRUE(app->waitUntil([&] { return named->currentLabel().ends_with("_dirty") && named->alpha > 0; }, 1200ms));
    EXPECT_LT(named->alpha, 1);
    app->carry(*named, basin(view));
    EXPECT_EQ(goods(), 1);
    EXPECT_EQ(wrongs, 1);
    EXPECT_TRUE(app->waitUntil([&] { return named->alpha == 1; }, 1s));
    EXPECT_TRUE(named->child("mud").visible);
    // The next one named is one of the four on show.
    ASSERT_TRUE(app->waitUntil([&] { return !view.target().empty(); }, 2s));
    EXPECT_TRUE(std::ranges::any_of(
        homes, [&](const char* home) { return view.ui->child(home).currentLabel() == view.target() + "_dirty"; }));
}

}  // namespace
}  // namespace kz
