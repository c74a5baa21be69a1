#include <gmock/gmock.h>

#include <algorithm>

#include "app/activities/ActivityController.h"
#include "app/activities/verbs/comp/VerbsCompController.h"
#include "app/model/ActivityContent.h"
#include "app/model/account/AccountManager.h"
#include "players/Players.h"
#include "support/AppTest.h"
#include "support/Marks.h"
#include "support/RuntimeTest.h"

namespace kz {
namespace {

class VerbsCompModelTest : public RuntimeTest {
protected:
    VerbsCompModelTest() {
        AccountManager::currentThemeSelected = "verbs";
        AccountManager::currentActivityLevel = 2;
        model = make<VerbsCompModel>();
        model->newTV.add(this, [this](const std::string& action, int tv, int colour) {
            filled.push_back(tv);
            EXPECT_FALSE(action.empty());
            EXPECT_GE(colour, 1);
            EXPECT_LE(colour, 5);
        });
        model->newItem.add(this, [this](const std::string& key) { targets.push_back(key); });
    }

    Ref<VerbsCompModel> model;
    std::vector<int> filled;
    std::vector<std::string> targets;
};

// The five televisions show five different actions until all fifteen have been shown; the action asked for is
// always one on show; a shot action gives the first television that showed it a new one, and only that.
TEST_F(VerbsCompModelTest, TheActionAskedForIsAlwaysOnATelevision) {
    model->getTVAction();
    EXPECT_EQ(filled, (std::vector{0, 1, 2, 3, 4}));
    std::vector<std::string> seen(model->shown().begin(), model->shown().end());
    model->setNewItem();
    for (int take = 0; take < 30; ++take) {
        const std::string asked = targets.back();
        ASSERT_THAT(model->shown(), testing::Contains(asked));
        const auto first = std::ranges::find(model->shown(), asked) - model->shown().begin();
        filled.clear();
        model->validateAction(asked);
        EXPECT_EQ(filled, std::vector<int>{static_cast<int>(first)});
        if (seen.size() < 15) {
            EXPECT_THAT(seen, testing::Not(testing::Contains(model->shown().at(first))));
            seen.push_back(model->shown().at(first));
        }
    }
}

class VerbsGamesTest : public AppTest {
protected:
    ActivityView& start(const char* type, int level) {
        startGame(launch({.machine = {.edition = "english"}}), "verbs", type, level);
        ActivityView& view = *runningGame()->aview;
        view.goodAnswer.add(&counting, [this] { ++good; });
        view.wrongAnswer.add(&counting, [this] { ++wrong; });
        return view;
    }

    Owner counting;
    int good = 0;
    int wrong = 0;
};

// The art that play waits for: every actor of the set, played from its second frame, says when the action is back
// at its start, which is where the game stops it; the director has both faces.
TEST_F(VerbsGamesTest, TheArtSendsWhatPlayWaitsFor) {
    start("exp", 1);
    Owner listening;
    for (const auto& key : ActivityContent::themeWords()) {
        const Ref<MovieClip> actor = ActivityView::getClip(key);
        stage().addChild(actor);
        MovieClip& anim = actor->child("anim");
        bool back = false;
        anim.on("BEGINNING_ANIM").add(&listening, [&] { back = true; });
        anim.gotoAndPlay(2);
        EXPECT_TRUE(app->waitUntil([&] { return back; }, 1500ms)) << key;
        actor->removeFromParent();
    }
}

// Named, the action on the television is done once, then rests on its first frame until the next one is shown; the
// television stays on the set all along, so that the prop never changes between takes.
TEST_F(VerbsGamesTest, TheNamedActionIsDoneOnceOnTheScreen) {
    ActivityView& view = start("exp", 2);
    MovieClip& tv = view.ui->child("tv");
    MovieClip& screen = view.ui->child("tv.actorContainerTV");
    ASSERT_TRUE(app->waitUntil([&] { return !view.target().empty(); }));
    const std::string asked = view.target();
    while (good == 0) play(*app, Skill::perfect, 100ms);
    ASSERT_EQ(screen.numChildren(), 1);
    auto& actor = dynamic_cast<MovieClip&>(*screen.children().front());
    EXPECT_EQ(actor.name, asked);
    MovieClip& anim = actor.child("anim");
    EXPECT_TRUE(anim.isPlaying());
    EXPECT_TRUE(app->waitUntil([&] { return !anim.isPlaying(); }, 1400ms));
    EXPECT_EQ(anim.currentFrame(), 1);
    EXPECT_EQ(tv.alpha, 1);
    EXPECT_TRUE(app->waitUntil([&] { return view.target() != "" && view.target() != asked; }, 3s));
    ASSERT_EQ(screen.numChildren(), 1);
    EXPECT_EQ(screen.childAt(0).name, view.target());
}

// A skip spoils the take of the same actor, whom nobody new replaces, and the screen goes dark before the next action
// comes on.
TEST_F(VerbsGamesTest, ASkipSpoilsTheTakeAndTheScreenGoesDarkBeforeTheNextAction) {
    ActivityView& view = start("exp", 1);
    MovieClip& screen = view.ui->child("tv.actorContainerTV");
    ASSERT_TRUE(app->waitUntil([&] { return !view.target().empty(); }));
    const std::string skipped = view.target();
    ASSERT_TRUE(app->waitUntil([&] { return view.target().empty(); }, 30s));
    EXPECT_EQ(view.ui->child("tv.fog").currentLabel(), "go");
    bool wentDark = false;
    while (view.target().empty()) {
        ASSERT_EQ(screen.numChildren(), 1);
        EXPECT_EQ(screen.childAt(0).name, skipped);
        wentDark = wentDark || screen.alpha == 0;
        app->wait(50ms);
    }
    EXPECT_TRUE(wentDark);
    ASSERT_EQ(screen.numChildren(), 1);
    EXPECT_EQ(screen.childAt(0).name, view.target());
    EXPECT_EQ(good, 0);
}

MovieClip& television(const VerbsCompView& view, bool showingTarget) {
    for (const auto& thing : view.things) {
        if (view.fits(*thing, *view.zones.front()) == showingTarget) return dynamic_cast<MovieClip&>(*thing);
    }
    throw std::runtime_error("no such television");
}

// A television let go away from the window, or one that shows another action, goes back to its place and the action
// stays; the right one is shot, and three seconds later, not before, its place shows something else and the next
// action is asked for. The strip never holds more than three takes.
TEST_F(VerbsGamesTest, TheNextActionComesThreeSecondsAfterAGoodTake) {
    for (const int level : {2}) {
        auto& view = dynamic_cast<VerbsCompView&>(start("comp", level));
        ASSERT_TRUE(app->waitUntil([&] { return !view.target().empty() && view.things.size() == 5; }));
        const Point window = view.zones.front()->stageBounds().center();

        MovieClip& other = television(view, false);
        const Point home = other.position();
        ASSERT_TRUE(app->grab(Ref<DisplayObject>(other)));
        app->glideTo(window + Point{0, 300}, 200ms);
        app->release();
        app->wait(100ms);
        EXPECT_EQ(other.position(), home);
        EXPECT_EQ(wrong + good, 0);
        const std::string asked = view.target();
        ASSERT_TRUE(app->grab(Ref<DisplayObject>(other)));
        app->glideTo(window, 200ms);
        app->release();
        app->wait(100ms);
        EXPECT_EQ(wrong, 1);
        EXPECT_EQ(other.position(), home);
        EXPECT_EQ(view.target(), asked);

        for (int take = 1; take <= 4; ++take) {
            MovieClip& right = television(view, true);
            ASSERT_TRUE(app->grab(Ref<DisplayObject>(right)));
            app->glideTo(window, 200ms);
            app->release();
            app->wait(100ms);
            EXPECT_FALSE(right.visible);
            EXPECT_TRUE(view.things.empty()) << "no television is taken between takes";
            app->wait(2750ms);
            EXPECT_TRUE(view.target().empty());
            EXPECT_FALSE(right.visible);
            app->wait(200ms);
            EXPECT_FALSE(view.target().empty());
            EXPECT_TRUE(right.visible);
            EXPECT_EQ(view.things.size(), 5U);
            EXPECT_LE(view.takes().size(), 3U);
        }
        EXPECT_EQ(good, 4);
    }
}

bool holdsClip(const DisplayObject& thing, const std::string& name) {
    const auto* clip = dynamic_cast<const MovieClip*>(&thing);
    if (clip && clip->clipName() == name) return true;
    const auto* container = dynamic_cast<const Sprite*>(&thing);
    return container &&
           std::ranges::any_of(container->children(), [&](const auto& child) { return holdsClip(*child, name); });
}

// At the first level the take found in the window is cheered and still shows the action that was brought to it, so
// that it is not taken for another action.
TEST_F(VerbsGamesTest, AFoundTakeStillShowsItsAction) {
    auto& view = dynamic_cast<VerbsCompView&>(start("comp", 1));
    ASSERT_TRUE(app->waitUntil([&] { return !view.target().empty() && !view.takes().empty(); }));
    const std::string asked = view.target();
    const DisplayObject& window = *view.takes().back();
    while (good == 0) play(*app, Skill::perfect, 100ms);
    ASSERT_EQ(view.takes().back().get(), &window);
    EXPECT_TRUE(holdsClip(window, "verbs_comp_happy"));
    EXPECT_TRUE(holdsClip(window, "verbs_comp_" + asked));
}

// A television brought to the window with the wrong action has the cross on it, back in its place, so that the child
// sees which one it was, and not on the window.
TEST_F(VerbsGamesTest, TheCrossOfAWrongTakeIsOnItsTelevision) {
    auto& view = dynamic_cast<VerbsCompView&>(start("comp", 2));
    ASSERT_TRUE(app->waitUntil([&] { return view.isPlaying() && !view.target().empty() && !view.things.empty(); }));
    const auto wrongTV = std::ranges::find_if(view.things, [&](const auto& tv) { return tv->name != view.target(); });
    ASSERT_NE(wrongTV, view.things.end());
    const Ref<DisplayObject> tv = *wrongTV;
    const Rect home = tv->stageBounds();
    const Rect window = view.zones.front()->stageBounds();
    app->drag(*Driver::touchPoint(tv), window.center(), 300ms);
    app->wait(100ms);
    ASSERT_EQ(wrong, 1);
    const DisplayObject* cross = shownCross(view);
    ASSERT_TRUE(cross);
    const Rect middle = markMiddle(cross->stageBounds());
    EXPECT_TRUE(middle.intersects(home));
    EXPECT_FALSE(middle.intersects(window));
}

}  // namespace
}  // namespace kz
