#include <gmock/gmock.h>

#include <cmath>

#include "app/activities/ActivityController.h"
#include "app/activities/KivoBubble.h"
#include "app/activities/mechanics/MemoryGame.h"
#include "app/model/account/AccountManager.h"
#include "drive/Places.h"
#include "players/Players.h"
#include "support/AppTest.h"
#include "support/Marks.h"

namespace kz {
namespace {

// The memory games, played card by card.
class MemoryOptionsTest : public AppTest {
protected:
    MemoryView& start(const char* theme, const char* edition, int level) {
        startGame(launch({.machine = {.edition = edition}}), theme, "comp", level);
        auto* view = dynamic_cast<MemoryView*>(runningGame()->aview.get());
        EXPECT_TRUE(view);
        EXPECT_TRUE(app->waitUntil([&] { return !cards().empty(); }));
        return *view;
    }

    static std::vector<Ref<MemoryCard>> cards() {
        auto all = Driver::findAll<MemoryCard>();
        std::erase_if(all, [](const auto& card) { return !card->touchable; });
        return all;
    }
    static Ref<MemoryCard> card(const std::string& name) {
        for (const auto& found : cards()) {
            if (found->name == name) return found;
        }
        return nullptr;
    }
    static Ref<MemoryCard> otherThan(const std::string& word) {
        for (const auto& found : cards()) {
            if (found->word != word) return found;
        }
        return nullptr;
    }

    void turn(const Ref<MemoryCard>& first, const Ref<MemoryCard>& second) {
        ASSERT_TRUE(first && second);
        app->touch(first);
        app->wait(300ms);
        app->touch(second);
        app->wait(1300ms);
    }

    static std::map<std::string, ActivitySummary::WordScore>& scores() {
        return AccountManager::currentAccountSelected->currentActivitySummary->scorePerWords;
    }
};

// A pair and a mismatch count under the words of the cards turned, whatever word the profile held before.
TEST_F(MemoryOptionsTest, AnswersCountUnderTheWordsOfTheCardsTurned) {
    start("colors", "english", 2);
    AccountManager::setCurrentWord("earlier");
    const std::string paired = cards().front()->word;
    turn(card(paired + "-image"), card(paired + "-sound"));
    EXPECT_EQ(scores()[paired].valid, 1);

    AccountManager::setCurrentWord("earlier");
    const std::string missed = cards().front()->word;
    turn(card(missed + "-image"), otherThan(missed));
    EXPECT_EQ(scores()[missed].errors, 1);
    EXPECT_FALSE(scores().contains("earlier"));
}

// In the bathroom every set holds a monster: two pictures at every level, a "bouh" when turned, a pair found like any
// other, but no word, no voice and no hint.
TEST_F(MemoryOptionsTest, TheMonsterPairSaysBouhAndCountsUnderNoWord) {
    const MemoryView& view = start("bathroom", "english", 2);
    EXPECT_EQ(std::ranges::count(cards(), std::string("monster"), &MemoryCard::word), 2);
    const Ref<MemoryCard> first = card("monster-image");
    const Ref<MemoryCard> second = card("monster-image2");
    ASSERT_TRUE(first && second);
    for (int miss = 0; miss < 3; ++miss) turn(first, otherThan("monster"));
    app->takeSounds();
    const int before = AccountManager::currentAccountSelected->currentActivitySummary->goodAnswers();
    app->touch(first);
    app->wait(300ms);
    EXPECT_TRUE(Driver::findAll<KivoBubble>().empty());
    app->touch(second);
    app->wait(300ms);
    const auto sounds = app->takeSounds();
    EXPECT_THAT(sounds, testing::Contains(testing::StartsWith("bouh_v")));
    EXPECT_THAT(sounds, testing::Not(testing::Contains(testing::HasSubstr("monster"))));
    EXPECT_EQ(AccountManager::currentAccountSelected->currentActivitySummary->goodAnswers(), before + 1);
    EXPECT_FALSE(scores().contains("monster"));
    EXPECT_FALSE(scores().contains(""));
    EXPECT_TRUE(view.isPlaying());
}

// Classroom's map never brings its hint, however often it starts a mismatch; another word does from its second.
TEST_F(MemoryOptionsTest, ASparedWordNeverBringsItsHint) {
    MemoryView& view = start("classroom", "english", 2);
    view.updateCardSet({"map", "book", "clock", "pen", "ruler", "globe"});
    for (int miss = 0; miss < 3; ++miss) turn(card("map-image"), otherThan("map"));
    app->touch(card("map-image"));
    app->wait(300ms);
    EXPECT_TRUE(Driver::findAll<KivoBubble>().empty());
    app->touch(otherThan("map"));
    app->wait(1300ms);

    const std::string other = otherThan("map")->word;
    for (int miss = 0; miss < 2; ++miss) turn(card(other + "-image"), otherThan(other));
    app->touch(card(other + "-image"));
    app->wait(300ms);
    EXPECT_FALSE(Driver::findAll<KivoBubble>().empty());
}

// The cross of a mismatch lies on a corner of the card turned last, whether the two lie side by side or apart: off
// the middle of its picture and off the first card, where portraits have their faces; and never on a card left face
// down.
TEST_F(MemoryOptionsTest, TheCrossOfAMismatchLiesOnTheCardsTurned) {
    const MemoryView& view = start("weather", "english", 3);
    const auto& marks = view.activityInterface->get<Sprite>("marks");
    const auto shownMark = [&] {
        for (const auto& mark : marks.children()) {
            if (mark->name != "dragHint" && mark->alpha > 0.5) return mark->stageBounds();
        }
        return Rect{};
    };
    // A card with another word both beside it and apart from it: the deal may put its own pair beside it.
    Ref<MemoryCard> first;
    Ref<MemoryCard> beside;
    Ref<MemoryCard> apart;
    for (const auto& candidate : cards()) {
        const Rect from = candidate->stageBounds();
        beside = apart = Ref<MemoryCard>();
        for (const auto& other : cards()) {
            if (other->word == candidate->word) continue;
            const Rect box = other->stageBounds();
            const double across = std::abs(box.center().x - from.center().x);
            const bool sameRow = std::abs(box.center().y - from.center().y) < from.height / 2;
            if (sameRow && across < from.width * 1.5 && !beside) beside = other;
            if (!sameRow && across > from.width * 1.5 && !apart) apart = other;
        }
        first = candidate;
        if (beside && apart) break;
    }
    ASSERT_TRUE(beside && apart);
    for (const auto& second : {beside, apart}) {
        app->touch(first);
        app->wait(300ms);
        app->touch(second);
        ASSERT_TRUE(app->waitUntil([&] { return !shownMark().isEmpty(); }));
        const Rect box = shownMark();
        const Rect middle = markMiddle(box);
        EXPECT_TRUE(middle.intersects(second->stageBounds()));
        EXPECT_FALSE(middle.contains(second->stageBounds().center())) << "over the middle of the picture";
        for (const auto& other : cards()) {
            if (other != second) {
                EXPECT_FALSE(middle.intersects(other->stageBounds())) << "on " << other->name;
            }
        }
        app->wait(1500ms);
    }
}

}  // namespace
}  // namespace kz
