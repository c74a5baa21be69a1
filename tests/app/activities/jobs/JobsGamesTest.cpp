#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "app/activities/ActivityController.h"
#include "app/activities/jobs/comp/JobsCompController.h"
#include "app/model/ActivityContent.h"
#include "app/model/account/AccountManager.h"
#include "players/Players.h"
#include "support/AppTest.h"
#include "support/Mouths.h"

namespace kz {
namespace {

class JobsGamesTest : public AppTest {
protected:
    JobsCompView& startComp(int level) {
        startGame(launch({.machine = {.edition = "english"}}), "jobs", "comp", level);
        auto& view = dynamic_cast<JobsCompView&>(*runningGame()->aview);
        view.goodAnswer.add(&counting, [this] { ++good; });
        view.wrongAnswer.add(&counting, [this] { ++wrong; });
        EXPECT_TRUE(app->waitUntil([&] { return view.things.size() == 5 && (level == 1 || !view.target().empty()); }));
        return view;
    }

    [[nodiscard]] static std::vector<std::string> namesIn(const MovieClip& layer) {
        std::vector<std::string> names;
        for (const auto& child : layer.children()) names.push_back(child->name);
        return names;
    }
    static Ref<DisplayObject> tool(const JobsCompView& view, const std::string& job) {
        return *std::ranges::find(view.things, job, &DisplayObject::name);
    }
    // The place whose worker has that job.
    static Ref<DisplayObject> placeOf(const JobsCompView& view, const std::string& job) {
        const std::vector<std::string> workers = namesIn(view.ui->child("workers"));
        return view.zones[std::ranges::find(workers, job) - workers.begin()];
    }
    void dropOn(const Ref<DisplayObject>& thing, Point at) {
        ASSERT_TRUE(app->grab(thing));
        app->glideTo(at, 300ms);
        app->release();
        // The framework tells of an answer half a second after it.
        app->wait(700ms);
    }

    Owner counting;
    int good = 0;
    int wrong = 0;
};

// The art that play waits for: Jane says when her face is free for the mouth, at rest and after each of her
// reactions, in both games; each reaction moves, the speaking game's rejection too; and every job has its worker, its
// tool and its actor in each of their looks.
class JobsArtTest : public AppTest, public testing::WithParamInterface<const char*> {};

TEST_P(JobsArtTest, SendsWhatPlayWaitsFor) {
    startGame(launch({.machine = {.edition = "english"}}), "jobs", GetParam(), 1);
    Owner listening;
    const Ref<MovieClip> decor = ActivityView::getClip("decor");
    MovieClip& jane = decor->child("char");
    int free = 0;
    jane.on("complete").add(&listening, [&] { ++free; });
    stage().addChild(decor);
    jane.gotoAndPlay("idle");
    app->wait(100ms);
    EXPECT_GE(free, 1) << "at rest";
    for (const char* label : {"goodAnswer", "wrongAnswer"}) {
        free = 0;
        jane.gotoAndPlay(label);
        const int first = jane.currentFrame();
        app->wait(300ms);
        EXPECT_EQ(jane.currentLabel(), label);
        EXPECT_GT(jane.currentFrame(), first + 10) << label;
        EXPECT_TRUE(app->waitUntil([&] { return free > 0; }, 1500ms)) << label;
    }
    decor->removeFromParent();
    if (std::string(GetParam()) == "comp") {
        const Ref<MovieClip> workers = ActivityView::getClip("characters");
        const Ref<MovieClip> tools = ActivityView::getClip("objects");
        EXPECT_GT(tools->child("hitZone").width(), 0);
        EXPECT_TRUE(decor->child("lights").hasLabel("start") && decor->child("lights").hasLabel("complete"));
        for (const auto& job : ActivityContent::themeWords()) {
            EXPECT_TRUE(workers->hasLabel(job) && workers->hasLabel(job + "_served")) << job;
            EXPECT_TRUE(tools->hasLabel(job)) << job;
        }
        return;
    }
    for (const auto& job : ActivityContent::themeWords()) {
        const Ref<MovieClip> actor = ActivityView::getClip("jobs_char_" + job);
        ASSERT_TRUE(actor) << job;
        for (const char* look : {"nu", "habille", "debile"}) EXPECT_TRUE(actor->hasLabel(look)) << job << " " << look;
        EXPECT_TRUE(decor->child("icons").hasLabel(job)) << job;
    }
}

INSTANTIATE_TEST_SUITE_P(BothGames, JobsArtTest, testing::Values("comp", "exp"));

// The table holds the four workers' tools and one of no worker there, in the order of their names; each worker has a
// job of its own.
TEST_F(JobsGamesTest, TheTableHoldsTheWorkersToolsAndOneOther) {
    JobsCompView& view = startComp(1);
    const std::vector<std::string> workers = namesIn(view.ui->child("workers"));
    std::vector<std::string> tools;
    for (const auto& thing : view.things) tools.push_back(thing->name);
    ASSERT_EQ(workers.size(), 4U);
    EXPECT_TRUE(std::ranges::is_sorted(tools));
    EXPECT_EQ(std::set<std::string>(workers.begin(), workers.end()).size(), 4U);
    std::vector<std::string> others;
    for (const auto& job : tools) {
        if (std::ranges::find(workers, job) == workers.end()) others.push_back(job);
    }
    EXPECT_EQ(others.size(), 1U);
}

// A tool let go away from every worker goes back to its place with no answer; the odd tool is wrong on every
// worker; a worker's own tool is right and gets the worker to work with it, after which nothing more is right there.
TEST_F(JobsGamesTest, EachWorkerTakesOnlyTheToolOfTheJobAndOnlyOnce) {
    JobsCompView& view = startComp(1);
    const std::vector<std::string> workers = namesIn(view.ui->child("workers"));
    std::string odd;
    for (const auto& thing : view.things) {
        if (std::ranges::find(workers, thing->name) == workers.end()) odd = thing->name;
    }
    const Ref<DisplayObject> oddTool = tool(view, odd);
    const Point home = oddTool->position();
    dropOn(oddTool, {20, 700});
    EXPECT_EQ(oddTool->position(), home);
    EXPECT_EQ(wrong, 0);
    for (const auto& job : workers) {
        dropOn(oddTool, placeOf(view, job)->stageBounds().center());
        EXPECT_EQ(oddTool->position(), home) << job;
    }
    EXPECT_EQ(wrong, 4);
    EXPECT_EQ(good, 0);

    const std::string first = workers[0];
    dropOn(tool(view, first), placeOf(view, first)->stageBounds().center());
    EXPECT_EQ(good, 1);
    EXPECT_EQ(view.ui->child("workers").childAt(0).name, first);
    EXPECT_EQ(dynamic_cast<MovieClip&>(view.ui->child("workers").childAt(0)).currentLabel(), first + "_served");
    EXPECT_TRUE(std::ranges::find(view.things, first, &DisplayObject::name) == view.things.end());
    dropOn(tool(view, workers[1]), placeOf(view, first)->stageBounds().center());
    EXPECT_EQ(wrong, 5);
    EXPECT_EQ(AccountManager::currentAccountSelected->currentActivitySummary->errors(), 0) << "none at level 1";
}

// From level 2 only the worker named takes a tool: another worker's own tool is wrong, counted against the job named;
// after the fourth the lights go down and four other workers come.
TEST_F(JobsGamesTest, FromLevelTwoOnlyTheWorkerNamedAndThenFourOthers) {
    JobsCompView& view = startComp(2);
    const std::vector<std::string> workers = namesIn(view.ui->child("workers"));
    const std::string named = view.target();
    const std::string other = *std::ranges::find_if(workers, [&](const auto& job) { return job != named; });
    dropOn(tool(view, other), placeOf(view, other)->stageBounds().center());
    EXPECT_EQ(wrong, 1);
    EXPECT_EQ(good, 0);
    EXPECT_EQ(AccountManager::currentAccountSelected->currentActivitySummary->errors(), 1);
    for (int served = 0; served < 4; ++served) {
        ASSERT_TRUE(app->waitUntil([&] { return !view.target().empty(); }));
        const std::string job = view.target();
        dropOn(tool(view, job), placeOf(view, job)->stageBounds().center());
        EXPECT_EQ(good, served + 1) << job;
    }
    app->wait(1700ms);
    EXPECT_GT(view.ui->child("lightClose").alpha, 0.5);
    ASSERT_TRUE(app->waitUntil([&] { return view.things.size() == 5; }, 5s));
    std::vector<std::string> next = namesIn(view.ui->child("workers"));
    next.erase(next.begin(), next.end() - 4);
    for (const auto& job : next) EXPECT_THAT(workers, testing::Not(testing::Contains(job)));
    EXPECT_TRUE(app->waitUntil([&] { return view.ui->child("lightClose").alpha == 0; }, 3s));
}

// However often Jane reacts, in either game, she has one lip-sync mouth, which comes back to her face.
class JaneTest : public AppTest, public testing::WithParamInterface<const char*> {
protected:
    static const DisplayObject& headOf(const Sprite& rig) {
        for (const auto& child : rig.children()) {
            if (child->name == "head") return *child;
            const auto* inner = dynamic_cast<const Sprite*>(child.get());
            if (inner && inner->isShown()) {
                try {
                    return headOf(*inner);
                } catch (const std::out_of_range&) {
                }
            }
        }
        throw std::out_of_range("no head");
    }
};

TEST_P(JaneTest, HasOneMouthThroughHerReactions) {
    startGame(launch({.machine = {.edition = "english"}}), "jobs", GetParam(), 2);
    const ActivityView& view = *runningGame()->aview;
    for (const Skill skill : {Skill::perfect, Skill::wrong, Skill::perfect, Skill::wrong}) {
        play(*app, skill, 6s);
        EXPECT_EQ(mouthsOf(view).size(), 1U);
    }
    app->wait(2s);
    const auto mouths = mouthsOf(view);
    ASSERT_EQ(mouths.size(), 1U);
    EXPECT_TRUE(mouths.front()->isShown());
    EXPECT_TRUE(headOf(view.ui->child("char")).stageBounds().contains(mouths.front()->stageBounds().center()));
}

INSTANTIATE_TEST_SUITE_P(BothGames, JaneTest, testing::Values("comp", "exp"));

// A wrong name makes Jane sorry and leaves the actor waiting in plain clothes under the open curtain; the right one
// dresses the actor for the job, and a skip in a silly outfit.
TEST_F(JobsGamesTest, TheActorIsDressedByTheRightNameOnly) {
    startGame(launch({.machine = {.edition = "english"}}), "jobs", "exp", 2);
    auto& view = *runningGame()->aview;
    const auto actor = [&]() -> MovieClip& { return dynamic_cast<MovieClip&>(view.ui->child("actors").childAt(0)); };
    play(*app, Skill::wrong, 1s);
    app->wait(300ms);
    EXPECT_EQ(view.ui->child("char").currentLabel(), "wrongAnswer");
    EXPECT_EQ(actor().currentLabel(), "nu");
    EXPECT_EQ(view.ui->child("curtain").currentLabel(), "open");
    const Seconds until = now() + 5s;
    while (actor().currentLabel() == "nu" && now() < until) play(*app, Skill::perfect, 100ms);
    EXPECT_EQ(actor().currentLabel(), "habille");
    ASSERT_TRUE(app->waitUntil([&] { return actor().currentLabel() == "nu"; }, 3s));
    ASSERT_TRUE(app->waitUntil([&] { return view.target().empty(); }, 25s));
    // Once the sign over the actor's head has gone.
    EXPECT_TRUE(app->waitUntil([&] { return actor().currentLabel() == "debile"; }, 500ms));
    EXPECT_EQ(view.ui->child("char").currentLabel(), "wrongAnswer");
}

}  // namespace
}  // namespace kz
