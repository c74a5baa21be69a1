/*
 * Runs speech turns against a simulated voice and microphone and checks when a turn ends, what it
 * reports and which model is loaded. A turn begins when the button asks for listening, and it ends
 * with one list of hypotheses in resultReceived. The Spanish and French editions are tested on the
 * words they hear; the English one reports an empty list and gets its score from a second step
 * through APIManager. The loop has to be ready before a turn can start, which open() waits for.
 */
#include "app/controller/KivoSREngineManager.h"

#include <random>

#include "app/model/account/AccountManager.h"
#include "app/model/api/APIManager.h"
#include "app/utils/AndrosphinxValidator.h"
#include "app/view/interfaces/SpeechButton.h"
#include "platform/Settings.h"
#include "support/LoopbackServer.h"
#include "support/SpeechTest.h"

namespace kz {
namespace {

using Manager = KivoSREngineManager;
using testing::ElementsAre;
using testing::IsEmpty;

// Keeps the last mode the manager asked for, so a test can read it as a word.
struct NotingButton : SpeechButton {
    void showPushToTalkMode() override { state = "idle"; }
    void showAnalyzingMode() override { state = "analyzing"; }
    void showGoodResult() override { state = "good"; }
    void showWrongResult(bool /*useTryAgain*/) override { state = "wrong"; }
    void dispose() override { state = "disposed"; }

    std::string state;
};

class SpeechManagerTest : public SpeechTest {
protected:
    // The signals are connected before the loop starts, so the first start is counted too:
    // loopsStarted is 1 when this returns. A failed ASSERT leaves this method but not the test
    // that called it.
    void open(const std::string& edition, Os os = Os::android) {
        start(edition, os);
        Manager::SRLoopStarted.add(this, [this] { ++loopsStarted; });
        Manager::resultReceived.add(this, [this](const Hypotheses& heard) { results.push_back(heard); });
        Manager::useSoundTool(button = make<NotingButton>());
        Manager::startSRLoop("pets", 2);
        ASSERT_TRUE(app->waitUntil([] { return Manager::isReady; }));
    }
    void listen() {
        // Old results have to go first, or turnEndsWithin() would return at once on those of the
        // last turn.
        results.clear();
        button->startListening.dispatch();
    }
    bool turnEndsWithin(Seconds limit) {
        return app->waitUntil([this] { return !results.empty(); }, limit);
    }
    // Sends the recording of the last turn for checking against the given text. The listener is
    // added before the request, and value() throws if no score arrived in time.
    double verifiedScore(const std::string& text) {
        std::optional<double> score;
        auto& api = APIManager::getInstance();
        api.soapboxResultReceived.addOnce(this, [&](const auto& result) { score = result.value().hypothesis_score; });
        api.sendRecoToSoapbox(text);
        app->waitUntil([&] { return score.has_value(); });
        return score.value();
    }
    void TearDown() override {
        // The test's own reference is dropped before the base class takes the app down.
        button = nullptr;
        SpeechTest::TearDown();
    }

    Ref<NotingButton> button;
    std::vector<Hypotheses> results;
    int loopsStarted = 0;
};

class OnBothSystems : public SpeechManagerTest, public testing::WithParamInterface<Os> {};
INSTANTIATE_TEST_SUITE_P(Speech, OnBothSystems, testing::Values(Os::android, Os::ios),
                         [](const auto& os) { return os.param == Os::ios ? "ios" : "android"; });

TEST_P(OnBothSystems, ATurnEndsSoonAfterTheAnswerAndReleasesTheMicrophone) {
    open("french", GetParam());
    listen();
    machine().voice().say("le chien");
    app->wait(200ms);
    // Read while the voice is still sounding, before the turn has ended.
    EXPECT_THAT(Manager::getSoundLevelMeter(), testing::AllOf(testing::Gt(30), testing::Le(100)));
    ASSERT_TRUE(turnEndsWithin(600ms));
    EXPECT_THAT(results, ElementsAre(ElementsAre("le chien", "")));
    EXPECT_EQ(button->state, "analyzing");
    // One more step without waiting: the microphone is closed just after the result has been
    // announced, not before it.
    app->wait(0s);
    EXPECT_FALSE(machine().microphone().isOpen());

    listen();
    machine().voice().say("le cerf-volant");
    // An expected answer ends the turn within 600 ms, an unexpected one between one and two
    // seconds. The hyphen comes back as a space in the result.
    EXPECT_FALSE(turnEndsWithin(1s)) << "after something unexpected the child may go on";
    ASSERT_TRUE(turnEndsWithin(1s));
    EXPECT_EQ(results[0][0], "le cerf volant");
}

TEST_P(OnBothSystems, EveryTurnEnds) {
    open("spanish", GetParam());
    listen();
    app->wait(20s);
    // Silence still ends the turn, with one result that holds no hypotheses.
    EXPECT_THAT(results, ElementsAre(IsEmpty()));
    // Without a microphone no turn begins, so that no word is judged on silence.
    int missing = 0;
    Manager::microphoneMissing.add(this, [&] { ++missing; });
    machine().microphone().isPluggedIn = false;
    // A value the manager does not set itself, so "idle" below proves that the button was put
    // back.
    button->state = "pressed";
    listen();
    app->wait(20s);
    EXPECT_THAT(results, IsEmpty());
    EXPECT_EQ(missing, 1);
    EXPECT_EQ(button->state, "idle");
    machine().microphone().isPluggedIn = true;
    listen();
    machine().voice().say("bla");
    // The end must not depend on the voice stopping: a sound of 40 seconds follows the word, and
    // the turn has to close well before that.
    babble(40s);
    EXPECT_TRUE(turnEndsWithin(15s));
}

TEST_P(OnBothSystems, TheLoopRestartsOnlyForAnotherModel) {
    open("spanish", GetParam());
    // The same theme and level leave the running loop ready. The two calls after it ask for other
    // models in quick succession and lead to one start, so the count goes from 1 to 2.
    Manager::startSRLoop("pets", 2);
    EXPECT_TRUE(Manager::isReady);
    Manager::startSRLoop("pets", 3);
    Manager::startSRLoop("pets", 1);
    EXPECT_FALSE(Manager::isReady);
    app->wait(1s);
    EXPECT_EQ(loopsStarted, 2);

    // The word book closes over a game at level 3.
    AccountManager::currentThemeSelected = "pets";
    AccountManager::currentActivityLevel = 3;
    // resume() goes by the theme and level of the current activity. The loop last ran at level 1
    // and the activity is at level 3, so the model is loaded a third time.
    Manager::resume();
    app->wait(1s);
    EXPECT_EQ(loopsStarted, 3);
}

TEST_P(OnBothSystems, AMissingModelIsReportedOnce) {
    open("spanish", GetParam());
    int failures = 0;
    Manager::SRLoopFailed.add(this, [&] { ++failures; });
    Manager::startSRLoop("insects", 1);
    // Long enough for repeated attempts to show up as further failures or alerts.
    app->wait(30s);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(Manager::isReady);
    ASSERT_EQ(machine().device().alerts.size(), 1U);
    EXPECT_EQ(machine().device().alerts[0].title, "Kivo cannot listen right now");
}

class OnBothPaths : public SpeechManagerTest, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(Speech, OnBothPaths, testing::Values("spanish", "english"),
                         [](const auto& edition) { return edition.param; });

TEST_P(OnBothPaths, AnAbandonedTurnIsNotJudged) {
    open(GetParam());
    // Pausing, changing the word and removing the button each drop the turn. The forced stop that
    // follows must not bring a result out of what was heard before.
    const std::function<void()> interruptions[] = {Manager::pause, [] { Manager::setCurrentWord("cat"); },
                                                   Manager::disposeTrainingSoundTool};
    for (const auto& interrupt : interruptions) {
        listen();
        machine().voice().say("el gato");
        app->wait(500ms);
        interrupt();
        Manager::forceStopRecording();
        EXPECT_FALSE(turnEndsWithin(20s));
    }
}

// With nothing said, a forced stop ends the turn within 300 ms. With a voice still sounding, the
// turn runs on and ends between 1 and 1.6 seconds after the stop.
TEST_P(OnBothPaths, AForcedStopLetsAWordFinish) {
    open(GetParam());
    listen();
    Manager::forceStopRecording();
    EXPECT_TRUE(turnEndsWithin(300ms));

    listen();
    app->wait(300ms);
    machine().voice().say("el gato");
    babble(1s);
    app->wait(200ms);
    Manager::forceStopRecording();
    EXPECT_FALSE(turnEndsWithin(1s));
    EXPECT_TRUE(turnEndsWithin(600ms));
}

TEST_F(SpeechManagerTest, ATurnEndsSoonAfterTheVoiceEvenWhenTheMicrophoneThenFallsSilent) {
    // As when a recording is played into a device that then delivers zeros: its own hiss must not pass for a voice.
    const auto hiss = [](Seconds length) {
        constexpr float amplitude = 0.006F;
        // The generator has its default seed, so the noise is the same in each run.
        std::minstd_rand random;
        std::uniform_real_distribution<float> noise(-amplitude, amplitude);
        Utterance sound;
        for (int index = 0; index < length.count() * sound.rate; ++index) sound.samples.push_back(noise(random));
        return sound;
    };
    open("spanish");
    listen();
    // The hiss surrounds the word and then stops, leaving pure silence. A noise level learned from
    // that silence would make the earlier hiss look loud, and the turn would end late.
    machine().microphone().play(hiss(300ms));
    machine().voice().say("el gato");
    machine().microphone().play(hiss(250ms));
    app->wait(600ms);
    EXPECT_TRUE(turnEndsWithin(500ms));
}

TEST_F(SpeechManagerTest, TheDebugVerdictsReachTheValidator) {
    open("spanish");
    button->cheatTriggered.dispatch("good");
    button->cheatTriggered.dispatch("wrong");
    // The validator compares without regard to case and must give full marks to the first verdict
    // and 0.3 to the second.
    EXPECT_EQ(AndrosphinxValidator::SpeechRecognitionScore("GATO", results.at(0)), 1);
    EXPECT_EQ(AndrosphinxValidator::SpeechRecognitionScore("GATO", results.at(1)), 0.3);
}

TEST_F(SpeechManagerTest, EnglishVerifiesTheLastRecordingAndNeverAnOlderOne) {
    open("english");
    listen();
    machine().voice().say("it's a dog");
    ASSERT_TRUE(turnEndsWithin(2s));
    // The English turn itself reports no words; the recording is judged afterwards, and it can be
    // checked against several texts.
    EXPECT_THAT(results, ElementsAre(IsEmpty()));
    EXPECT_GT(verifiedScore("its a dog"), 90);
    EXPECT_LT(verifiedScore("its a cat"), 20);

    // Without a microphone no turn begins, so the last recording is not sent again.
    machine().microphone().isPluggedIn = false;
    // The background releases the microphone, so on return the app meets the unplugged one.
    app->setActive(false);
    app->setActive(true);
    listen();
    Manager::forceStopRecording();
    EXPECT_FALSE(turnEndsWithin(5s));
}

TEST_F(SpeechManagerTest, EnglishJudgesOnTheDeviceWhenTheVerificationServiceFails) {
    open("english");
    const LoopbackServer garbage([](const HttpRequest&, const LoopbackServer::Send& send) {
        send(LoopbackServer::answer(200, "<html>Service Unavailable</html>"));
    });
    // Two ways to fail: a service that cannot be reached, and one that answers 200 with a page
    // that is no result. The scores must keep the same limits as with a working service.
    for (const std::string& service : {std::string("http://127.0.0.1:1/v1/speech/verification"), garbage.url()}) {
        platform().settings = std::make_shared<Settings>(Settings::Values{{"SoapboxApiURL", service}});
        listen();
        machine().voice().say("it's a dog");
        ASSERT_TRUE(turnEndsWithin(2s));
        EXPECT_GT(verifiedScore("its a dog"), 90) << service;
        EXPECT_LT(verifiedScore("its a cat"), 20) << service;
    }
}

}  // namespace
}  // namespace kz
