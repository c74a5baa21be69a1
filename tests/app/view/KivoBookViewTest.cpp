/*
 * Plays through the picture book: choose a word, say it, and see how much of its picture is
 * revealed. The fixture's choose() and say() wait until the sound tool is ready for the next step,
 * and shareShown() measures the result from pixels, so they are called in that order. Some tests
 * put a scripted verification service or the real recogniser behind the book. Others open it over
 * a running game, which must stay paused and carry on unharmed.
 */
#include "app/model/KivoBookState.h"
#include "app/view/interfaces/KivoBookView.h"

#include "app/activities/ActivityController.h"
#include "app/assets/SWFAssetsManager.h"
#include "app/controller/MicrophoneManager.h"
#include "app/model/ActivityContent.h"
#include "app/sound/SoundManager.h"
#include "app/sprites/Button.h"
#include "app/view/interfaces/SoundToolView.h"
#include "drive/Sounds.h"
#include "platform/Http.h"
#include "players/Players.h"
#include "runtime/sound/SoundLibrary.h"
#include "support/MenuTest.h"

namespace kz {
namespace {

// A verification service that answers when the test says so.
struct SlowService : Http {
    Transfer send(HttpRequest, Listener listener) override {
        // Keeps the listener and answers nothing yet. The handle returned is a mere placeholder,
        // so dropping it cancels nothing and a late answer still arrives.
        waiting.push_back(listener);
        return std::make_shared<int>();
    }
    // Requests are numbered from 0 in the order sent. A negative score stands for a failed
    // request, status 500.
    void answer(std::size_t request, int score) {
        const std::string body = R"({"results":[{"hypothesis_score":)" + std::to_string(score) + "}]}";
        waiting.at(request).done(score < 0 ? HttpResponse{.status = 500} : HttpResponse{200, body});
    }

    std::vector<Listener> waiting;
};

class KivoBookTest : public MenuTest {
protected:
    static SoundToolView& button() { return shown<SoundToolView>("soundTool"); }
    static bool canPress(const char* name) { return shown<Button>(name).isActivated(); }

    // A failed ASSERT leaves only this helper, not the test that called it. The word is remembered
    // because shareShown() needs it to find the finished picture.
    void choose(const std::string& key) {
        app->tap("smallIlluContainer." + key);
        word = key;
        ASSERT_TRUE(app->waitUntil([] { return button().takesTaps(); }));
    }
    void say(const std::string& text) {
        // The tap comes first, since the tool has to be listening when the voice speaks.
        app->tap("soundTool");
        app->machine().voice().say(text);
        ASSERT_TRUE(app->waitUntil([] { return button().state() != "listening"; }));
    }
    // Of the picture's coloured pixels, once a reveal has had its time.
    double shareShown() {
        app->wait(700ms);
        // Compares the finished picture with what is on screen, at every third pixel in both
        // directions, which is one in nine.
        const BitmapData whole = SWFAssetsManager::getImage("fruits_big_" + word)->bitmapData();
        const BitmapData seen = shown<Bitmap>("picture").bitmapData();
        double coloured = 0;
        double revealed = 0;
        for (int y = 0; y < whole.height(); y += 3) {
            for (int x = 0; x < whole.width(); x += 3) {
                // Unrevealed parts are white on screen, so white pixels of the picture itself
                // could not be told apart and are left out, as are those not fully opaque.
                if (whole.pixel(x, y) >> 24 != 0xFF || whole.pixel(x, y) == 0xFFFFFFFF) continue;
                ++coloured;
                revealed += seen.pixel(x, y) != 0xFFFFFFFF;
            }
        }
        return revealed / coloured;
    }

    std::string word;
};

TEST_F(KivoBookTest, RevealsAllOfARightWordAndLittleOfAWrongOne) {
    openPlace(launch(), "book", "fruits");
    EXPECT_TRUE(soundLibrary().isPaused(SoundManager::themeSound));
    EXPECT_FALSE(canPress("btnPlayModel") || canPress("btnPlayRecording") || button().takesTaps());
    choose("apple");
    EXPECT_TRUE(soundLibrary().isPlaying("kivobook-apple"));
    EXPECT_FALSE(canPress("btnPlayRecording"));
    say("la pera");
    EXPECT_NEAR(shareShown(), 0.3, 0.03);
    EXPECT_TRUE(canPress("btnPlayRecording"));
    say("la manzana");
    EXPECT_NEAR(shareShown(), 1, 0.001);

    // Another word in the middle of a reveal, and in the middle of a turn.
    say("la pera");
    // A newly chosen word shows its picture whole, so the reveal still running for the last
    // attempt must not touch it.
    choose("pear");
    EXPECT_EQ(shareShown(), 1);
    app->tap("soundTool");
    // Choosing a word abandons the turn that had just begun, and no recording is left to play.
    choose("apple");
    EXPECT_FALSE(canPress("btnPlayRecording"));

    app->back();
    app->wait(500ms);
    EXPECT_EQ(Driver::screen(), "ActivitySelectionView");
    EXPECT_FALSE(KivoSREngineManager::isReady);
    EXPECT_TRUE(soundLibrary().isPlaying(SoundManager::themeSound));
}

TEST_F(KivoBookTest, TheRealRecogniserTellsTheChosenWordFromAnother) {
    openPlace(launch({.machine = {.edition = "english"}}), "book", "fruits");
    choose("banana");
    // This returns a value, so it has to use EXPECT; ASSERT works only in functions returning
    // void.
    const auto shareFor = [this](const std::string& spoken) {
        app->tap("soundTool");
        app->machine().voice().sayRecording(ownVoice("fruits", "sound", spoken));
        EXPECT_TRUE(app->waitUntil([] { return button().takesTaps(); }, 60s));
        return shareShown();
    };
    EXPECT_LT(shareFor("coconut"), 0.8);
    EXPECT_GT(shareFor("banana"), 0.99);
    app->tap("btnClose");
    app->wait(500ms);
    EXPECT_FALSE(app->machine().microphone().isOpen());
}

TEST_F(KivoBookTest, AVerificationCountsOnlyForTheWordThatAskedForIt) {
    openPlace(launch({.machine = {.edition = "english"}}), "book", "fruits");
    const auto service = std::make_shared<SlowService>();
    platform().http = service;
    choose("apple");
    constexpr int failure = -1;
    // The score sets the share: 40 reveals 0.7, 95 everything, and a failed request as little as a
    // wrong word.
    for (const auto& [score, share] : {std::pair{40, 0.7}, {95, 1}, {failure, 0.3}}) {
        say("apple");
        service->answer(service->waiting.size() - 1, score);
        EXPECT_NEAR(shareShown(), share, 0.03) << score;
    }

    say("apple");
    choose("pear");
    say("pear");
    // Requests 0 to 2 came from the loop. Number 3 is for apple and arrives when pear has been
    // chosen and said, so it may change neither the picture nor the recording button.
    service->answer(3, 0);
    EXPECT_EQ(shareShown(), 1);
    EXPECT_FALSE(canPress("btnPlayRecording"));
    app->tap("btnClose");
    // The answer for pear arrives after the book has closed, and the app has to run on
    // undisturbed.
    service->answer(4, 0);
    app->wait(1s);
}

TEST_F(KivoBookTest, ADragScrollsWithinTheListAndSelectsNothing) {
    openPlace(launch(), "book", "fruits");
    const auto& words = ActivityContent::getThemeVocabularyList("fruits");
    const Point top = middleOf("smallIlluContainer." + words.front());
    const auto flick = [&](Point from, double distance) {
        app->drag(from, from + Point{0, distance});
        app->wait(300ms);
    };
    // The list is already at its top, so pulling it down has to spring back.
    flick(top, 200);
    EXPECT_EQ(middleOf("smallIlluContainer." + words.front()), top);
    // Three long drags push past the end, and the last row must come to rest on the lower edge of
    // the mask.
    for (int times = 0; times < 3; ++times) flick(top + Point{0, 400}, -400);
    EXPECT_FALSE(canPress("btnPlayModel"));
    EXPECT_NEAR(shown("smallIlluContainer").stageBounds().bottom(), shown("scrollMask").stageBounds().bottom(), 1);
    choose(words.back());
    EXPECT_EQ(KivoSREngineManager::currentWord, words.back());
}

TEST_F(KivoBookTest, ClosingBeforeTheLoopHasStartedLeavesNoneRunning) {
    openPlace(launch(), "activities", "fruits");
    // The book is closed at different stages of opening, twice within 20 ms. The two seconds that
    // follow give a late start the time to show itself.
    for (const Seconds open : {100ms, 500ms, 590ms, 610ms}) {
        app->tap("btnKivoBook");
        app->wait(open);
        app->back();
        app->wait(2s);
        EXPECT_EQ(Driver::screen(), "ActivitySelectionView");
        EXPECT_FALSE(KivoSREngineManager::isReady || KivoBookState::isOpen) << open.count();
    }
}

TEST_F(KivoBookTest, OverASpeakingGameItScoresNothingAndTheGameHearsSentencesAgain) {
    startGame(launch(), "fruits", "exp", 3);
    // The game has to be scoring first, or the silence checked later would prove nothing.
    ASSERT_GT(play(*app, Skill::perfect, 10s).good, 0);
    const auto game = runningGame();
    int verdicts = 0;
    for (auto* verdict : {&game->amodel->onGoodAnswer, &game->amodel->onWrongAnswer}) {
        verdict->add(game.get(), [&] { ++verdicts; });
    }
    app->tap("btnKivoBook");
    // A long wait, in which a game that was not paused could finish or give verdicts.
    app->wait(100s);
    choose("apple");
    say("la manzana");
    EXPECT_GT(shareShown(), 0.99);
    EXPECT_EQ(verdicts, 0);
    EXPECT_FALSE(game->finished);

    app->tap("btnClose");
    app->wait(500ms);
    // The book listens for single words. If the game did not get its sentences back, right answers
    // would now count as wrong.
    const PlayResult afterwards = play(*app, Skill::perfect, 20s);
    EXPECT_GT(verdicts, 0);
    EXPECT_EQ(afterwards.wrong, 0);
}

// Over a game, the book's close button is the only one: the game's buttons beside it come back with the game.
TEST_F(KivoBookTest, OverAGameItsCloseButtonStandsAlone) {
    startGame(launch(), "fruits", "comp", 1);
    app->tap("btnKivoBook");
    app->wait(2s);
    ASSERT_EQ(Driver::screen(), "KivoBookView");
    EXPECT_TRUE(isShown("btnClose"));
    EXPECT_FALSE(isShown("btnQuit"));
    EXPECT_FALSE(isShown("activityInterface.btnKivoBook"));
    app->tap("btnClose");
    app->wait(1s);
    EXPECT_TRUE(isShown("btnQuit"));
    EXPECT_TRUE(isShown("btnKivoBook"));
}

TEST_F(KivoBookTest, AMicrophoneGrantedInTheSettingsOpensTheBookOverAGameThatStaysPaused) {
    startGame(launch(), "colors", "comp", 2);
    ScriptedDevice& device = app->machine().device();
    device.recording = Authorisation::denied;
    app->tap("btnKivoBook");
    app->wait(100s);
    app->tap("btnSettings");
    EXPECT_EQ(device.settingsOpened, 1);
    // The permission changes while the app is in the background, as it does when a user visits the
    // settings; coming back must be enough to open the book.
    app->setActive(false);
    device.recording = Authorisation::authorised;
    app->setActive(true);
    app->wait(100s);
    EXPECT_EQ(Driver::screen(), "KivoBookView");
    EXPECT_FALSE(runningGame()->finished);

    app->tap("btnClose");
    EXPECT_FALSE(KivoSREngineManager::isReady);
    EXPECT_EQ(play(*app, Skill::perfect).stars, 3);

    // From the score screen, with what the game has taught ticked off.
    app->wait(5s);
    app->tap(Point{5, 5});
    app->tap("btnKivoBook");
    // Each tick must agree with the account's record. Counting them guards against a pass in which
    // no word is ticked at all.
    int ticked = 0;
    for (const std::string& key : ActivityContent::getThemeVocabularyList("colors")) {
        const bool isTicked = shown(key + ".wordValidated").currentLabel() == "validated";
        EXPECT_EQ(isTicked, AccountManager::currentAccountSelected->isWordValidated("colors", key)) << key;
        ticked += isTicked;
    }
    EXPECT_GT(ticked, 0);
    app->tap("btnClose");
    app->wait(500ms);
    EXPECT_EQ(Driver::screen(), "ScoresView");
}

}  // namespace
}  // namespace kz
