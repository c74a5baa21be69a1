#include "app/activities/mechanics/Stream.h"

#include <gmock/gmock.h>

#include <set>

#include "app/model/account/AccountManager.h"
#include "runtime/display/Shape.h"
#include "support/RuntimeTest.h"

namespace kz {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

const std::vector<std::string> words{"can", "bottle", "bag", "shoe", "net", "cup"};

constexpr StreamRules seaStream{
    .firstLevelInterval = 1300ms,
    .interval = 1700ms,
    .decoy = "fish",
    .decoysIn = 2,
    .decoysOf = 3,
    .targetAmong = 3,
    .retry = 1s,
    .nextTargetFrom = 2,
};

// A stream's model at a level, and what it has sent and asked for.
class StreamTest : public RuntimeTest {
protected:
    StreamModel& start(int level, const StreamRules& rules = seaStream) {
        AccountManager::currentActivityLevel = level;
        model = make<StreamModel>(rules, words);
        model->newThingToAdd.add(this, [this](const std::string& thing) { sent.push_back(thing); });
        model->newItem.add(this, [this](const std::string& target) { targets.push_back(target); });
        model->init();
        return *model;
    }

    // The real things sent so far.
    [[nodiscard]] std::vector<std::string> real() const {
        std::vector<std::string> found = sent;
        std::erase_if(found, [this](const std::string& thing) { return model->isDecoy(thing); });
        return found;
    }

    Ref<StreamModel> model;
    std::vector<std::string> sent;
    std::vector<std::string> targets;
};

TEST_F(StreamTest, ThingsComeFromTheStartOnTheIntervalOfTheLevel) {
    struct Case {
        int level;
        std::optional<Seconds> firstAfter;
        Seconds before, after;
    };
    const Case cases[] = {
        {1, std::nullopt, 1250ms, 1350ms},  // the first at the first tick
        {2, std::nullopt, 1650ms, 1750ms},
        {2, 200ms, 150ms, 250ms},  // the first sooner, then on the ticks
        {2, 0s, 0s, 50ms},         // "at once" is after init has returned, once the view listens
    };
    for (const Case& tried : cases) {
        sent.clear();
        StreamRules rules = seaStream;
        rules.firstAfter = tried.firstAfter;
        rules.decoy = nullptr;
        start(tried.level, rules);
        runFor(tried.before);
        EXPECT_THAT(sent, IsEmpty()) << tried.level;
        runFor(tried.after - tried.before);
        EXPECT_EQ(sent.size(), 1u) << tried.level;
        runFor(tried.level == 1 ? 1300ms : 1700ms);
        EXPECT_EQ(sent.size(), 2u) << tried.level;
        model->close();
    }
}

TEST_F(StreamTest, OnlyTheFirstLevelHasDecoysAndNoneIsListed) {
    for (const int level : {1, 2}) {
        sent.clear();
        start(level);
        // Each real thing but the first leaves at once, so that the stage never fills nor runs out of real things.
        model->newThingToAdd.add(this, [this](const std::string& thing) {
            if (real().size() > 1) model->removeThing(thing, false);
        });
        runFor(60 * 1700ms);
        const auto decoys = std::ranges::count_if(sent, [this](const auto& thing) { return model->isDecoy(thing); });
        if (level == 1) {
            // Two in three, give or take.
            EXPECT_GT(decoys, std::ssize(sent) / 2);
            EXPECT_LT(decoys, std::ssize(sent) * 5 / 6);
        } else {
            EXPECT_EQ(decoys, 0);
        }
        EXPECT_THAT(model->onStage(), Not(Contains("fish")));
        model->close();
    }
}

// The child always has a real thing to catch among the decoys: none comes while no real one is on stage, and when the
// last real one leaves, caught or not, the next comes at once rather than at the next tick.
TEST_F(StreamTest, DecoysComeOnlyAmongRealThings) {
    start(1);
    model->newThingToAdd.add(this, [this](const std::string& thing) {
        if (model->isDecoy(thing)) {
            EXPECT_THAT(model->onStage(), Not(IsEmpty())) << sent.size();
        }
    });
    runFor(8 * 1300ms);
    ASSERT_THAT(model->onStage(), Not(IsEmpty()));
    for (const bool caught : {true, false}) {
        const std::vector<std::string> left = model->onStage();
        const std::size_t before = sent.size();
        for (const std::string& thing : left) model->removeThing(thing, caught);
        runFor(50ms);
        ASSERT_EQ(sent.size(), before + 1) << caught;
        EXPECT_FALSE(model->isDecoy(sent.back()));
        EXPECT_EQ(model->onStage(), std::vector{sent.back()});
    }
}

// Where the view says which real things can still be acted on, one that has gone by out of reach, still on stage on
// its way out, is none to catch: while no other is in reach, every tick brings a real thing.
TEST_F(StreamTest, DecoysComeOnlyAmongRealThingsStillInReach) {
    start(1);
    std::vector<std::string> inReach;
    model->ahead = [&] { return inReach; };
    // The oldest leaves as each new real one comes, so that the stage never fills.
    model->newThingToAdd.add(this, [this](const std::string& thing) {
        if (!model->isDecoy(thing) && model->onStage().size() > 2) model->removeThing(model->onStage().front(), false);
    });
    runFor(6 * 1300ms);
    ASSERT_THAT(model->onStage(), Not(IsEmpty()));
    const std::size_t before = sent.size();
    runFor(10 * 1300ms);
    ASSERT_EQ(sent.size(), before + 10);
    for (std::size_t one = before; one < sent.size(); ++one) EXPECT_FALSE(model->isDecoy(sent[one])) << one;
    // With one in reach again, decoys come among it.
    inReach = {model->onStage().back()};
    const std::size_t inReachFrom = sent.size();
    runFor(20 * 1300ms);
    EXPECT_GT(std::count_if(sent.begin() + static_cast<std::ptrdiff_t>(inReachFrom), sent.end(),
                            [this](const std::string& thing) { return model->isDecoy(thing); }),
              0);
}

TEST_F(StreamTest, NoWordIsOnStageTwiceAndAFullStageWaits) {
    start(2);
    runFor(20 * 1700ms);
    // Nothing has left: every word came once, then nothing more.
    EXPECT_EQ(sent.size(), words.size());
    EXPECT_EQ(std::set(sent.begin(), sent.end()).size(), words.size());
    model->removeThing(sent[2], false);
    runFor(1700ms);
    EXPECT_EQ(sent.back(), sent[2]);
}

TEST_F(StreamTest, ATargetIsDrawnOnceEnoughThingsAreThere) {
    start(2);
    runFor(1800ms);
    model->setNewItem();
    runFor(2s);
    EXPECT_THAT(targets, IsEmpty());
    runFor(2s);
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_THAT(model->onStage(), Contains(targets[0]));
}

// What the view says can still be caught, as a piece that has floated past a catcher cannot.
TEST_F(StreamTest, ATargetIsOneStillInReachOrIsAskedAgainLater) {
    start(2);
    runFor(4 * 1700ms);
    ASSERT_GE(model->onStage().size(), 3u);
    std::vector<std::string> inReach{model->onStage().back()};
    model->reachable = [&] { return inReach; };
    for (int round = 0; round < 8; ++round) model->setNewItem();
    EXPECT_EQ(targets, std::vector<std::string>(8, inReach[0]));

    targets.clear();
    inReach.clear();
    model->setNewItem();
    runFor(2500ms);
    EXPECT_THAT(targets, IsEmpty());
    inReach = {model->onStage().front()};
    runFor(1s);
    EXPECT_EQ(targets, inReach);
}

// A thing coming into reach while a target is awaited brings it at once, and the retry that was pending brings no
// second one; with no target awaited it asks for nothing.
TEST_F(StreamTest, AnAwaitedTargetComesAsSoonAsMoreIsInReach) {
    start(2);
    runFor(4 * 1700ms);
    std::vector<std::string> inReach;
    model->reachable = [&] { return inReach; };
    model->moreInReach();
    EXPECT_THAT(targets, IsEmpty()) << "none was asked for";
    model->setNewItem();
    runFor(300ms);
    inReach = {model->onStage().front()};
    model->moreInReach();
    EXPECT_EQ(targets, inReach);
    runFor(3s);
    EXPECT_EQ(targets, inReach) << "the retry asked again";
    model->moreInReach();
    EXPECT_EQ(targets, inReach);
}

TEST_F(StreamTest, AnUncaughtTargetIsTheNextRealThingAndStaysTheTarget) {
    start(1);
    runFor(30 * 1300ms);
    ASSERT_GE(model->onStage().size(), 3u);
    model->setNewItem();
    const std::string target = targets.at(0);
    model->removeThing(target, false);
    const std::size_t before = real().size();
    while (real().size() == before) runFor(1300ms);
    EXPECT_EQ(real().back(), target);
    EXPECT_EQ(model->currentItem(), target);
    EXPECT_EQ(targets.size(), 1u);
}

TEST_F(StreamTest, ACaughtTargetBringsTheNextFromItsLevelOn) {
    for (const int level : {1, 2}) {
        targets.clear();
        StreamRules rules = seaStream;
        rules.decoy = nullptr;
        rules.nextTargetAfter = 500ms;
        start(level, rules);
        runFor(6 * 1700ms);
        model->setNewItem();
        const std::string caught = targets.at(0);
        model->removeThing(caught, true);
        runFor(400ms);
        EXPECT_EQ(targets.size(), 1u);
        runFor(200ms);
        if (level == 1) {
            EXPECT_EQ(targets.size(), 1u) << "level 1 asks by itself";
        } else {
            ASSERT_EQ(targets.size(), 2u);
            EXPECT_NE(targets[1], caught);
        }
        model->close();
    }
}

TEST_F(StreamTest, ADecoyIsKnownByItsOwnNamesOnly) {
    struct Case {
        const char* decoy;
        int kinds;
        const char* thing;
        bool isDecoy;
    };
    const Case cases[] = {
        {"fish", 0, "fish", true},          {"fish", 0, "fish_net", false},      // a word that begins as the decoy
        {"fish", 0, "fish2", false},        {"deadFish", 2, "deadFish2", true},  // numbered kinds
        {"deadFish", 2, "deadFish", false}, {"deadFish", 2, "deadFishy", false}, {nullptr, 0, "fish", false},
    };
    for (const Case& tried : cases) {
        const StreamRules rules{.decoy = tried.decoy, .decoyKinds = tried.kinds};
        EXPECT_EQ(rules.isDecoy(tried.thing), tried.isDecoy) << tried.thing;
    }
}

TEST_F(StreamTest, EachThingLeavesTheStageOnce) {
    StreamStage stage;
    std::vector<std::pair<std::string, bool>> reports;
    stage.left.add(this, [&](const std::string& name, bool caught) { reports.emplace_back(name, caught); });
    const auto layer = make<Sprite>();
    std::vector<Ref<Shape>> things;
    for (const char* name : {"can", "bag", "cup"}) {
        things.push_back(layer->add<Shape>());
        things.back()->name = name;
        stage.enter(things.back());
    }
    EXPECT_TRUE(stage.leave(things[0], true));
    // Its ride ends after the good drop of its copy.
    EXPECT_FALSE(stage.leave(things[0], false));
    stage.clear();
    EXPECT_FALSE(stage.leave(things[1], false));
    using Report = std::pair<std::string, bool>;
    EXPECT_THAT(reports, ElementsAre(Report{"can", true}, Report{"bag", false}, Report{"cup", false}));
    EXPECT_EQ(layer->numChildren(), 0);
}

}  // namespace
}  // namespace kz
