/*
 * Plays games in the scripted app and disturbs them part way, with a pause, a verification service
 * that fails, silence, late results, quitting or a lost microphone. Each test launches a fresh
 * app, causes one disturbance, then checks what the game kept: its clock, its score, the sound
 * volume or a button that can be pressed again. The speaking tests mostly begin with
 * startSpeaking, which needs launch to have run first.
 */
#include <gmock/gmock.h>

#include <atomic>

#include "app/activities/ActivityController.h"
#include "app/activities/speaking/ExpView.h"
#include "app/controller/KivoSREngineManager.h"
#include "app/model/account/AccountManager.h"
#include "platform/Settings.h"
#include "players/Players.h"
#include "players/SpeakingPlayer.h"
#include "runtime/sound/SoundLibrary.h"
#include "support/AppTest.h"
#include "support/LoopbackServer.h"

namespace kz {
namespace {

class GameFlowTest : public AppTest {
protected:
    // Starts a speaking game, and waits until its button can be pressed.
    SoundToolView& startSpeaking(int level) {
        startGame(*app, "vegetables", "exp", level);
        SoundToolView& button = *runningGame()->aview.as<ExpView>()->soundTool;
        app->wait(1s);
        app->tap(Point{5, 5});
        // An ASSERT cannot stand in a function that returns a value, so a button that never gets
        // ready is recorded as a failure and the test goes on.
        EXPECT_TRUE(app->waitUntil([&] { return button.takesTaps(); }));
        return button;
    }
};

TEST_F(GameFlowTest, APauseStopsTheClockAndTheHintsEvenAcrossTheBackground) {
    startGame(launch(), "vegetables", "comp", 2);
    app->wait(2s);
    app->back();
    app->setActive(false);
    // Coming back to the front must not resume the game: the question asked by back is still open,
    // and only its "btnNo" does that.
    app->setActive(true);
    app->wait(3s);
    // Empties the record of sounds, so that the next check covers the 120 s of pause alone.
    app->takeSounds();
    app->wait(120s);
    EXPECT_EQ(app->takeSounds(), std::vector<std::string>{});
    ASSERT_FALSE(runningGame()->finished);

    app->tap("btnNo");
    // With the 2 s before the pause, this makes 82 s of play, not yet the end; 10 s more make 92
    // and the scores are up. Had any large part of the 123 s of pause counted, the game would be
    // over already.
    app->wait(80s);
    EXPECT_FALSE(runningGame()->finished);
    app->wait(10s);
    EXPECT_EQ(Driver::screen(), "ScoresView");
    app->back();
    app->waitForScreen("ActivitySelectionView");
}

TEST_F(GameFlowTest, AVerificationServiceThatAnswersNonsenseLetsNoWrongAnswerThrough) {
    const LoopbackServer broken([](const HttpRequest&, const LoopbackServer::Send& send) {
        // The request itself succeeds, with status 200; only the body is no verdict. Looking at
        // the status alone would not notice.
        send(LoopbackServer::answer(200, "<html>Service Unavailable</html>"));
    });
    launch({.machine = {.edition = "english"}});
    platform().settings = std::make_shared<Settings>(Settings::Values{{"SoapboxApiURL", broken.url()}});
    startGame(*app, "fruits", "exp", 2);
    const PlayResult wrong = play(*app, Skill::wrong);
    EXPECT_EQ(std::tuple(wrong.finished, wrong.good, wrong.stars), std::tuple(true, 0, 0));
    // Shows that answers were really judged, since a game that dropped them all would also end
    // with no good ones.
    EXPECT_GT(wrong.wrong, 0);
}

// As if it were closed, once it has kept one answer waiting, and asked again in the next game.
TEST_F(GameFlowTest, AVerificationServiceThatStaysSilentKeepsTheChildWaitingOnceAGame) {
    // Declared before the server, and so destroyed after it, because the handler counts through a
    // reference. It is atomic so that the handler may run on another thread.
    std::atomic<int> asked = 0;
    const LoopbackServer silent([&asked](const HttpRequest&, const LoopbackServer::Send&) { ++asked; });
    launch({.machine = {.edition = "english"}});
    platform().settings = std::make_shared<Settings>(Settings::Values{{"SoapboxApiURL", silent.url()}});
    startGame(*app, "fruits", "exp", 1);
    EXPECT_GE(play(*app, Skill::perfect, 30s).good, 3);
    // At least three good answers but a single request: after the first one left unanswered, the
    // rest of the game does without the service.
    EXPECT_EQ(asked, 1);
    startGame(*app, "fruits", "exp", 1);
    play(*app, Skill::perfect, 5s);
    EXPECT_EQ(asked, 2);
}

TEST_F(GameFlowTest, ASilentTurnEndsAndBringsTheSoundBack) {
    launch();
    SoundToolView& button = startSpeaking(1);
    ASSERT_TRUE(app->touch(button));
    // At level 1 a touch leads to "repeat" first, and listening has to be waited for; at level 2
    // the button listens as soon as it is touched.
    EXPECT_EQ(button.state(), "repeat");
    ASSERT_TRUE(app->waitUntil([&] { return button.state() == "listening"; }));
    EXPECT_EQ(SoundLibrary::masterVolume(), 0);
    ASSERT_TRUE(app->waitUntil([&] { return button.state() != "listening"; }, 20s));
    EXPECT_EQ(SoundLibrary::masterVolume(), 1);
    EXPECT_TRUE(app->waitUntil([&] { return button.takesTaps(); }));
    EXPECT_EQ(play(*app, Skill::idle, 1s).good, 0);
}

TEST_F(GameFlowTest, NothingIsJudgedFromAGoodAnswerToTheNextItem) {
    launch();
    startSpeaking(2);
    ExpView& view = *runningGame()->aview.as<ExpView>();
    const auto& summary = *AccountManager::currentAccountSelected->currentActivitySummary;
    Owner listening;
    Hypotheses heard;
    // Keeps the latest results exactly as they came, to be sent a second time below.
    KivoSREngineManager::resultReceived.add(&listening, [&](const Hypotheses& results) { heard = results; });
    std::vector<std::string> items;
    runningGame()->amodel->newItem.add(&listening, [&](const std::string& item) { items.push_back(item); });
    playSpeaking(*app, view, true);
    ASSERT_EQ(summary.goodAnswers(), 1);
    ASSERT_FALSE(heard.empty());
    // The same words come again, late, before the next item: they count for nothing and bring no second item.
    KivoSREngineManager::resultReceived.dispatch(heard);
    app->wait(100ms);
    EXPECT_EQ(summary.goodAnswers(), 1);
    // Still no new item, which proves that the repeated words fell in the gap between the answer
    // and the next item.
    EXPECT_THAT(items, testing::IsEmpty());
    EXPECT_TRUE(app->waitUntil([&] { return !items.empty(); }, 5s));
    // Leaves time for a second item to show up, if the late words had asked for one.
    app->wait(3s);
    EXPECT_EQ(items.size(), 1U);
}

TEST_F(GameFlowTest, QuittingWhileTheButtonListensLeavesNothingMuted) {
    launch();
    SoundToolView& button = startSpeaking(2);
    ASSERT_TRUE(app->touch(button));
    // Quitting must happen in this state, the one in which the sound is turned down to 0.
    ASSERT_EQ(button.state(), "listening");
    app->back();
    app->tap("btnYes");
    app->waitForScreen("ActivitySelectionView");
    EXPECT_EQ(SoundLibrary::masterVolume(), 1);
}

// A microphone that is unplugged during a speaking game: the parent is told, the clock waits, and no word is missed.
TEST_F(GameFlowTest, AMicrophoneThatWentIsToldAndNoWordIsMissed) {
    launch();
    SoundToolView& button = startSpeaking(2);
    int wrong = 0;
    runningGame()->aview->wrongAnswer.add(&button, [&] { ++wrong; });
    // Unplugged only once the button is ready, so that the loss is met on the press and not as the
    // game starts.
    app->machine().microphone().isPluggedIn = false;
    ASSERT_TRUE(app->touch(button));
    app->waitForScreen("PopUpUnauthorizedMicAndroid");
    app->wait(120s);
    EXPECT_FALSE(runningGame()->finished);
    app->tap("btnOK");
    EXPECT_TRUE(app->waitUntil([&] { return button.takesTaps(); }));
    EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace kz
