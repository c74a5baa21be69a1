/*
 * Checks how sound starts and ends a recording, how the last recording is played back, and how the
 * microphone behaves around the background and permissions. The fixture counts three signals, and
 * the tests compare the counts after fixed waits. The microphone has to be started before a
 * recording, and the mode it was started in decides how faint a sound counts.
 */
#include "app/controller/MicrophoneManager.h"

#include "app/controller/ViewCallback.h"
#include "app/model/dataschemes/UserData.h"
#include "runtime/sound/SoundChannel.h"
#include "support/SpeechTest.h"

namespace kz {
namespace {

class MicrophoneManagerTest : public SpeechTest {
protected:
    // The second of waiting is quiet, so a test can check that silence alone starts no recording.
    void openMicrophone(bool forRecognition) {
        start("spanish");
        MicrophoneManager::soundDetected.add(this, [this] { ++began; });
        MicrophoneManager::endOfSoundDetected.add(this, [this] { ++ended; });
        MicrophoneManager::finishedPlayback.add(this, [this] { ++played; });
        MicrophoneManager::startMicrophone(forRecognition);
        MicrophoneManager::startRecording();
        app->wait(1s);
    }

    int began = 0;
    int ended = 0;
    int played = 0;
};

TEST_F(MicrophoneManagerTest, ARecordingRunsFromTheFirstSoundToALongSilence) {
    openMicrophone(true);
    EXPECT_EQ(began, 0);
    babble(300ms);
    app->wait(1.8s);
    EXPECT_EQ(ended, 0);
    app->wait(200ms);
    EXPECT_EQ(ended, 1);

    MicrophoneManager::startRecording();
    babble(300ms);
    app->wait(1.5s);
    // The two waits around this sound add up to 2.9 seconds, more than the 2 seconds that ended
    // the first recording. Without a restart of the wait, the end would have come already.
    babble(300ms, 0.9F);
    app->wait(1.4s);
    EXPECT_EQ(ended, 1) << "a new sound starts the wait again";
    app->wait(200ms);
    EXPECT_EQ(began, 2);
    EXPECT_EQ(ended, 2);
    EXPECT_TRUE(UserData::highSensibilityMic);
}

TEST_F(MicrophoneManagerTest, PlaybackIsFilteredAndNotRecordedAgain) {
    openMicrophone(false);
    // With nothing recorded the call returns false but still announces the end of playback, so a
    // caller waiting for that signal goes on.
    EXPECT_FALSE(MicrophoneManager::playLastRecording());
    EXPECT_EQ(played, 1);

    babble(1s);
    app->wait(3s);
    // The filter keeps the first 44100 samples, so the recording must be at least that long. What
    // it returns is what gets played.
    EXPECT_TRUE(MicrophoneManager::playLastRecording(
        [](const auto& samples) { return MicrophoneManager::Samples(samples.begin(), samples.begin() + 44100); }));
    MicrophoneManager::startRecording();
    babble(800ms);
    app->wait(500ms);
    EXPECT_GT(MicrophoneManager::playbackChannel()->leftPeak(), 0.02);
    app->wait(700ms);
    EXPECT_EQ(played, 2);
    // The babble during playback was not taken as a new recording: the count still stands at the
    // first one.
    EXPECT_EQ(began, 1);
    EXPECT_FALSE(MicrophoneManager::playbackChannel());
}

TEST_F(MicrophoneManagerTest, TheBackgroundReleasesTheMicrophoneAndKeepsItsMode) {
    openMicrophone(false);
    app->setActive(false);
    EXPECT_FALSE(machine().microphone().isOpen());
    // Changed while the microphone is released. The return must use the mode it was started in,
    // not this setting.
    UserData::highSensibilityMic = true;
    app->setActive(true);
    ASSERT_TRUE(MicrophoneManager::microphoneActive);

    MicrophoneManager::startRecording();
    app->wait(1s);
    babble(500ms, 0.0021F);
    // Proves that the faint sound does reach the microphone, so the zero below is not merely a
    // lack of input.
    ASSERT_TRUE(app->waitUntil([] { return MicrophoneManager::getMicLevel() > 0; }));
    app->wait(1s);
    EXPECT_EQ(began, 0) << "only speech mode records so faint a sound";

    app->setActive(false);
    // Stopped while in the background, the microphone must stay off on return.
    MicrophoneManager::stopMicrophone();
    app->setActive(true);
    EXPECT_FALSE(MicrophoneManager::microphoneActive);
}

TEST_F(MicrophoneManagerTest, IosAsksOnceAndThenGoesByTheAnswer) {
    start("spanish", Os::ios);
    const auto outcome = [this] {
        // Collects the names of all steps shown, so a second step would make the comparison fail.
        std::string name;
        const auto step = [&name] { return make<ViewCallback>([&name](ViewCallback& view) { name += view.name; }); };
        MicrophoneManager::checkPermissions(step(), step(), step(), step());
        app->wait(1s);
        return name;
    };
    machine().device().recording = Authorisation::notDetermined;
    EXPECT_EQ(outcome(), "Authorized");
    machine().device().recording = Authorisation::denied;
    EXPECT_EQ(outcome(), "Denied");
    // The first check asked the system; the second found a stored refusal and did not ask again.
    EXPECT_EQ(machine().device().recordRequests, 1);
}

}  // namespace
}  // namespace kz
