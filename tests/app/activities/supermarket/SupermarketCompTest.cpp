#include <gmock/gmock.h>

#include "app/activities/ActivityController.h"
#include "app/model/account/AccountManager.h"
#include "catalogue/Catalogue.h"
#include "players/Players.h"
#include "support/AppTest.h"

namespace kz {
namespace {

// The supermarket posters as a child plays them, watched through the scene.
class SupermarketCompTest : public AppTest {
protected:
    void SetUp() override {
        // The game is in the store once the theme is finished.
        if (!Catalogue::isFinished("supermarket")) GTEST_SKIP() << "supermarket is not finished yet";
        AppTest::SetUp();
    }

    ActivityView& start(int level) {
        startGame(launch({.machine = {.edition = "english"}}), "supermarket", "comp", level);
        ActivityView& view = *runningGame()->aview;
        view.wrongAnswer.add(&watching, [this] { ++wrongs; });
        EXPECT_TRUE(app->waitUntil([&] { return !stickers(view).empty(); }));
        app->wait(600ms);
        return view;
    }

    static int goods() { return AccountManager::currentAccountSelected->currentActivitySummary->goodAnswers(); }
    static int errors() { return AccountManager::currentAccountSelected->currentActivitySummary->errors(); }

    // The sticker in each slot that holds one, from the first.
    static std::vector<Ref<DisplayObject>> stickers(const ActivityView& view) {
        std::vector<Ref<DisplayObject>> found;
        for (int slot = 1; slot <= 5; ++slot) {
            const auto held = view.ui->child("sticker" + std::to_string(slot)).children();
            if (!held.empty()) found.push_back(held.front());
        }
        return found;
    }
    static MovieClip& poster(const ActivityView& view) {
        const auto posters = view.ui->child("pictureContainer").children();
        return dynamic_cast<MovieClip&>(*posters.back());
    }
    static bool onPoster(const ActivityView& view, const std::string& key) { return poster(view).find(key) != nullptr; }
    static Point posterMiddle(const ActivityView& view) { return view.ui->child("activeZone").stageBounds().center(); }

    Owner watching;
    int wrongs = 0;
};

TEST_F(SupermarketCompTest, AtLevelOneThePostersThingsAreGoodAndTheDecoysAfterThemAreWrongWithoutAnError) {
    ActivityView& view = start(1);
    auto waiting = stickers(view);
    ASSERT_EQ(waiting.size(), 5U);
    const auto firstDecoy =
        std::ranges::find_if(waiting, [&](const auto& sticker) { return !onPoster(view, sticker->name); });
    ASSERT_NE(firstDecoy, waiting.begin()) << "a set brings at least one thing of the poster";
    ASSERT_NE(firstDecoy, waiting.end()) << "and decoys fill the other slots";
    EXPECT_TRUE(
        std::all_of(firstDecoy, waiting.end(), [&](const auto& sticker) { return !onPoster(view, sticker->name); }));

    // Let go beside the poster, a sticker is no answer; on it, a decoy is wrong but no error, and goes back.
    const Ref<DisplayObject> decoy = *firstDecoy;
    const Point place = decoy->position();
    ASSERT_TRUE(app->carry(decoy, decoy->stageBounds().center() + Point{0, 100}));
    EXPECT_EQ(wrongs, 0);
    ASSERT_TRUE(app->carry(decoy, posterMiddle(view)));
    EXPECT_EQ(wrongs, 1);
    EXPECT_EQ(errors(), 0);
    EXPECT_EQ(decoy->position(), place);

    // Each thing of the set shows on the poster in place of its shadow; with the last, the decoys go.
    const int shared = static_cast<int>(firstDecoy - waiting.begin());
    for (int thing = 0; thing < shared; ++thing) {
        const std::string key = waiting[thing]->name;
        ASSERT_TRUE(app->carry(waiting[thing], posterMiddle(view)));
        EXPECT_EQ(goods(), thing + 1);
        EXPECT_EQ(poster(view).child(key).alpha, 1) << key;
        EXPECT_EQ(poster(view).child(key + "_shadow").alpha, 0) << key;
    }
    EXPECT_EQ(decoy->parent(), nullptr);
    ASSERT_TRUE(app->waitUntil([&] { return stickers(view).size() == 5; }, 1s));
}

TEST_F(SupermarketCompTest, FromLevelTwoTheFreedSlotFillsAtOnceAndTheNextThingIsNamedASecondAndAHalfLater) {
    ActivityView& view = start(2);
    auto waiting = stickers(view);
    ASSERT_EQ(waiting.size(), 5U);
    for (const auto& sticker : waiting) EXPECT_TRUE(onPoster(view, sticker->name)) << "no decoys from level 2";
    ASSERT_TRUE(app->waitUntil([&] { return !view.target().empty(); }));
    const std::string asked = view.target();
    const auto named = std::ranges::find(waiting, asked, [](const auto& sticker) { return sticker->name; });
    ASSERT_NE(named, waiting.end());
    const auto other = named == waiting.begin() ? waiting.back() : waiting.front();

    ASSERT_TRUE(app->carry(other, posterMiddle(view)));
    EXPECT_EQ(wrongs, 1);
    EXPECT_EQ(errors(), 1);
    EXPECT_EQ(view.target(), asked);

    const Sprite& slot = *(*named)->parent();
    ASSERT_TRUE(app->carry(*named, posterMiddle(view)));
    EXPECT_EQ(goods(), 1);
    ASSERT_EQ(slot.numChildren(), 1) << "a thing not shown yet takes the freed slot at once";
    EXPECT_NE(slot.childAt(0).name, asked);
    // Until the next thing is named, a drop on the poster is no answer, and books no error against the one placed.
    EXPECT_EQ(view.target(), "");
    ASSERT_TRUE(app->carry(other, posterMiddle(view)));
    EXPECT_EQ(wrongs, 1);
    EXPECT_EQ(errors(), 1);
    ASSERT_TRUE(app->waitUntil([&] { return !view.target().empty(); }, 1500ms));
    EXPECT_TRUE(
        std::ranges::any_of(stickers(view), [&](const auto& sticker) { return sticker->name == view.target(); }));
}

}  // namespace
}  // namespace kz
