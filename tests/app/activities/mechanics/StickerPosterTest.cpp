/*
 * Drives a sticker-poster model without any view and checks what it sends: posters, batches of
 * stickers, single refills and targets. A test asks for a poster, then for stickers, places some
 * by key and reads the slots back. At level 1 whole batches come with decoys and no target; at
 * levels 2 and 3 the stickers are the poster's own and one of them is named at a time. The fixture
 * records the messages, and the level is shared account state that has to be set before the model
 * is made.
 */
#include "app/activities/mechanics/StickerPoster.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "app/model/account/AccountManager.h"
#include "support/RuntimeTest.h"

namespace kz {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Fourteen words for posters of seven, so whichever poster is shown, seven words are left to serve
// as decoys.
const std::vector<std::string> words{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n"};

// The first two posters split the fourteen words between them, and so do the last two: each word
// is on exactly two posters.
const StickerPosterRules pairedPosters{
    .posters = {{"a", "b", "c", "d", "e", "f", "g"},
                {"h", "i", "j", "k", "l", "m", "n"},
                {"n", "a", "i", "d", "m", "k", "h"},
                {"b", "c", "e", "f", "g", "j", "l"}},
};

// A sticker-poster model at a level, and what it has sent.
class StickerPosterTest : public RuntimeTest {
protected:
    // The listeners are attached before init, so that nothing sent from there on is missed. A
    // second call replaces the model but leaves the records as they are, so a test that loops over
    // levels clears what it compares.
    StickerPosterModel& start(int level, const StickerPosterRules& rules = pairedPosters) {
        AccountManager::currentActivityLevel = level;
        model = make<StickerPosterModel>(rules, words);
        model->newPoster.add(this, [this](int number) { posters.push_back(number); });
        // One handler serves both full batches and single stickers: the keys replace the last
        // ones, while the targets pile up, empty ones included. The size of targets therefore also
        // tells whether anything was sent at all.
        const auto batch = [this](const std::vector<std::string>& keys, const std::string& target) {
            sent = keys;
            targets.push_back(target);
        };
        model->newStickers.add(this, batch);
        model->newSticker.add(this, batch);
        model->posterCompleted.add(this, [this] { ++completed; });
        model->init();
        return *model;
    }

    [[nodiscard]] bool onPoster(const std::string& key) const {
        return std::ranges::find(model->posterKeys(), key) != model->posterKeys().end();
    }

    Ref<StickerPosterModel> model;
    std::vector<int> posters;
    std::vector<std::string> sent;
    std::vector<std::string> targets;
    int completed = 0;
};

TEST_F(StickerPosterTest, EveryPosterComesOnceInEachCycleOfFour) {
    start(2);
    for (int poster = 0; poster < 12; ++poster) model->getNewPoster();
    for (int cycle = 0; cycle < 3; ++cycle) {
        // Cuts out one cycle: for cycle 1, the posters at positions 4 to 7. A set of four
        // different numbers from four posters means that none was repeated.
        const std::set<int> shown(posters.begin() + 4 * cycle, posters.begin() + 4 * cycle + 4);
        EXPECT_THAT(shown, ElementsAre(1, 2, 3, 4)) << cycle;
    }
}

TEST_F(StickerPosterTest, AtLevelOneBatchesBringThePosterInOrderWithDecoysFromTheRest) {
    start(1);
    model->getNewPoster();
    std::vector<std::string> shown;
    std::vector<int> shares;
    for (int batch = 0; batch < 4; ++batch) {
        model->getNewStickers();
        ASSERT_EQ(sent.size(), 4u) << batch;
        EXPECT_EQ(targets.back(), "") << "no target at level 1";
        int share = 0;
        // Counts the whole batch before anything is placed; the stickers are validated in a loop
        // of their own below.
        for (const std::string& key : sent) {
            if (!onPoster(key)) continue;
            shown.push_back(key);
            ++share;
        }
        shares.push_back(share);
        EXPECT_EQ(std::set<std::string>(sent.begin(), sent.end()).size(), 4u) << "a decoy comes once in a batch";
        for (const std::string& key : sent) {
            if (!onPoster(key)) continue;
            model->validateSticker(key);
            EXPECT_EQ(AccountManager::currentWord, key) << "the answer is booked under the sticker placed";
        }
        EXPECT_TRUE(std::ranges::none_of(model->displayed(), [this](const std::string& key) { return onPoster(key); }))
            << "placed stickers leave their slots";
    }
    // Seven things at two a batch leave one for the fourth, which three decoys then fill up to
    // four stickers.
    EXPECT_THAT(shares, ElementsAre(2, 2, 2, 1));
    EXPECT_THAT(shown, ElementsAreArray(model->posterKeys()));
    EXPECT_EQ(completed, 1);
}

TEST_F(StickerPosterTest, AtLevelsTwoAndThreeTheFreedSlotIsRefilledThenTheSlotsEmpty) {
    for (const int level : {2, 3}) {
        targets.clear();
        completed = 0;
        start(level);
        model->getNewPoster();
        model->getNewStickers();
        const auto& keys = model->posterKeys();
        EXPECT_THAT(sent, ElementsAre(keys[0], keys[1], keys[2], keys[3])) << "no decoys, in table order";
        std::vector<std::string> placed;
        // Seven answers for four slots: the first three each bring one of the three things still
        // hidden, the next three only name a target, and the seventh completes the poster.
        for (int answer = 0; answer < 7; ++answer) {
            const std::string target = targets.back();
            ASSERT_FALSE(target.empty()) << level << " " << answer;
            EXPECT_EQ(model->currentItem(), target);
            // The slot has to be looked up before the sticker is placed, because placing it
            // empties the slot. A target that is not displayed gives 4, the end of the slots, and
            // fails the check below.
            const auto slot = std::ranges::find(model->displayed(), target) - model->displayed().begin();
            ASSERT_LT(slot, 4) << "the target waits in a slot";
            model->validateSticker(target);
            placed.push_back(target);
            if (answer == 6) break;
            const std::size_t before = targets.size();
            model->getNewSticker();
            ASSERT_EQ(targets.size(), before + 1);
            if (answer < 3) {
                ASSERT_EQ(sent.size(), 1u);
                EXPECT_EQ(model->displayed()[slot], sent.front()) << "the new sticker takes the freed slot";
            } else {
                EXPECT_THAT(sent, IsEmpty());
            }
        }
        EXPECT_THAT(std::set<std::string>(placed.begin(), placed.end()), testing::UnorderedElementsAreArray(keys));
        EXPECT_EQ(completed, 1);
        const std::size_t before = targets.size();
        model->getNewSticker();
        EXPECT_EQ(targets.size(), before) << "a full poster names nothing";
    }
}

TEST_F(StickerPosterTest, WhatIsNotWaitingOnThePosterChangesNothing) {
    start(2);
    model->getNewPoster();
    model->getNewStickers();
    const auto slots = model->displayed();
    const auto& keys = model->posterKeys();
    // Not on this poster, on it but not yet in a slot, and an unknown word.
    for (const std::string& key : {std::string(keys[0] == "a" ? "h" : "a"), keys[5], std::string("zebra")}) {
        model->validateSticker(key);
    }
    model->validateSticker(keys[0]);
    // The second placing finds the sticker gone from its slot and must change nothing more, so the
    // first slot alone differs from the copy taken before.
    model->validateSticker(keys[0]);
    auto expected = slots;
    expected[0].clear();
    EXPECT_EQ(model->displayed(), expected);
    EXPECT_EQ(completed, 0);
}

TEST_F(StickerPosterTest, DecoysCanFollowThePosterAndTheStickersComeAtRandom) {
    StickerPosterRules rules = pairedPosters;
    rules.inOrder = false;
    rules.slots = 5;
    rules.fewestShared = 1;
    rules.mostShared = 4;
    rules.decoysMixed = false;
    start(1, rules);
    model->getNewPoster();
    std::set<int> shares;
    std::set<std::string> firsts;
    for (int round = 0; round < 40; ++round) {
        // A new poster each round means that every batch is drawn with all seven things still to
        // show, so the share is never cut short by what is left.
        model->getNewPoster();
        model->getNewStickers();
        ASSERT_EQ(sent.size(), 5u);
        // With the decoys last, the position of the first one is also the number of things from
        // the poster. At most four of the five slots are shared, so there is a decoy to find.
        const auto firstDecoy = std::ranges::find_if(sent, [this](const std::string& key) { return !onPoster(key); });
        EXPECT_TRUE(std::all_of(firstDecoy, sent.end(), [this](const std::string& key) { return !onPoster(key); }));
        shares.insert(static_cast<int>(firstDecoy - sent.begin()));
        // Looks at one poster only, so that different first stickers prove a random order and not
        // merely a change of poster.
        if (model->poster() == 1) firsts.insert(sent.front());
    }
    EXPECT_THAT(shares, ElementsAre(1, 2, 3, 4));
    EXPECT_GT(firsts.size(), 1u);
}

// Five slots, batches of one to four things of the poster at random, the decoys after them.
const StickerPosterRules shuffledBatches{
    .posters = pairedPosters.posters,
    .inOrder = false,
    .slots = 5,
    .fewestShared = 1,
    .mostShared = 4,
    .takesAllBelow = 3,
    .decoysMixed = false,
};

// Below three left, a batch must take them all. For example, seven left and a batch of four leaves
// three; a batch of one then leaves two, and these must come together.
TEST_F(StickerPosterTest, AtLevelOneTheLastOneOrTwoThingsOfAPosterComeTogether) {
    start(1, shuffledBatches);
    // How many things of the poster a batch brought, by how many were left to show.
    std::map<int, std::set<int>> sharesByLeft;
    for (int poster = 0; poster < 60; ++poster) {
        model->getNewPoster();
        int left = static_cast<int>(model->posterKeys().size());
        while (left > 0) {
            model->getNewStickers();
            ASSERT_EQ(sent.size(), 5u);
            std::vector<std::string> shared;
            for (const std::string& key : sent) {
                if (onPoster(key)) shared.push_back(key);
            }
            sharesByLeft[left].insert(static_cast<int>(shared.size()));
            // Placing everything the batch shared keeps the count here in step with the model.
            // Each batch shares at least one thing, so the loop comes to its end.
            for (const std::string& key : shared) model->validateSticker(key);
            left -= static_cast<int>(shared.size());
        }
    }
    EXPECT_THAT(sharesByLeft[1], ElementsAre(1));
    EXPECT_THAT(sharesByLeft[2], ElementsAre(2));
    // Three left is not below the limit, so one, two or three may come; four cannot, as only three
    // remain.
    EXPECT_THAT(sharesByLeft[3], ElementsAre(1, 2, 3));
    EXPECT_THAT(sharesByLeft[7], ElementsAre(1, 2, 3, 4));
}

TEST_F(StickerPosterTest, AFreedSlotCanBeRefilledBeforeTheNextTargetIsNamed) {
    start(2, shuffledBatches);
    model->getNewPoster();
    model->getNewStickers();
    ASSERT_EQ(sent.size(), 5u);
    const std::string first = targets.back();
    const auto slot = std::ranges::find(model->displayed(), first) - model->displayed().begin();
    model->validateSticker(first);

    // Refilling and naming are separate steps here, where getNewSticker does both in one message.
    // The refill sends a key with an empty target, and the naming sends a target with no keys.
    model->refillSlot();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(model->displayed()[slot], sent.front());
    EXPECT_EQ(targets.back(), "") << "the new sticker comes before its target";
    // Until the next target is named, the current item is still the one just placed.
    EXPECT_EQ(model->currentItem(), first);

    model->nameNextTarget();
    EXPECT_THAT(sent, IsEmpty());
    EXPECT_NE(targets.back(), "");
    EXPECT_EQ(model->currentItem(), targets.back());
    EXPECT_NE(std::ranges::find(model->displayed(), targets.back()), model->displayed().end());

    // With every thing of the poster shown, a freed slot stays empty and sends nothing.
    while (model->displayed() != std::vector<std::string>(5, "")) {
        // Taken before both steps, so an unchanged size means that neither the refill nor the
        // naming sent anything: the poster is full.
        const std::size_t before = targets.size();
        model->validateSticker(model->currentItem());
        model->refillSlot();
        model->nameNextTarget();
        if (targets.size() == before) break;
    }
    EXPECT_EQ(completed, 1);
    const std::size_t before = targets.size();
    model->refillSlot();
    EXPECT_EQ(targets.size(), before);
}

}  // namespace
}  // namespace kz
