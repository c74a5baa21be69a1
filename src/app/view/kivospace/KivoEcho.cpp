/*
 * Runs the pet's cycle of listening and repeating. When the pet falls quiet a short delay leads to
 * recording; a detected sound starts the listening animation, its end plays the recording back
 * through the potion's filter, and the end of playback raises the social level and brings back
 * idle. That animation change starts the cycle again. Sound effects, other animations and
 * suspend() break it off, and the two flags keep recording from starting while suspended or
 * stopping twice.
 */
#include "app/view/kivospace/KivoEcho.h"

#include "app/controller/MicrophoneManager.h"
#include "app/model/analytics/AnalyticsManager.h"
#include "app/sound/AudioFilter.h"
#include "app/utils/Debugger.h"
#include "app/view/kivospace/KivoPet.h"
#include "app/view/kivospace/KivoSounds.h"
#include "runtime/core/Runtime.h"

namespace kz {
namespace {

using namespace MyKivoConstants;

constexpr double quietestOpenMouth = 0.09;
constexpr double mouthHeightPerLevel = 1.2;

}  // namespace

KivoEcho::KivoEcho(const Ref<AccountData>& profile, KivoPet& pet, KivoSounds& sounds)
    : profile(profile), pet(pet), sounds(sounds) {
    pet.animationChanged.add(this, &KivoEcho::onAnimationChanged);
    sounds.effectStarted.add(this, &KivoEcho::interrupt);
    sounds.soundEnded.add(this, &KivoEcho::listenWhenQuiet);
    lipSyncTimer.ticked.add(this, &KivoEcho::handleLipSync);
    recordingDelay.completed.add(this, [this] {
        isRecording = true;
        MicrophoneManager::startRecording();
    });
    // The microphone was closed meanwhile, and the end of what the pet was hearing will never come.
    Runtime::current().activated.add(this, [this] {
        interrupt();
        listenWhenQuiet();
    });
    resume();
}

void KivoEcho::suspend() {
    // Set first, so that nothing set off by the steps below can restart the delay.
    isSuspended = true;
    stopRecording();
    MicrophoneManager::soundDetected.remove(this);
    MicrophoneManager::endOfSoundDetected.remove(this);
    // Removed before the echo is stopped, so an echo that is cut short earns no social points.
    MicrophoneManager::finishedPlayback.remove(this);
    if (const auto echo = MicrophoneManager::playbackChannel()) echo->stop();
}

void KivoEcho::resume() {
    isSuspended = false;
    MicrophoneManager::startMicrophone(false);
    MicrophoneManager::soundDetected.add(this, &KivoEcho::kivoStartListen);
    MicrophoneManager::endOfSoundDetected.add(this, &KivoEcho::kivoStopListen);
}

void KivoEcho::dispose() {
    suspend();
    close();
}

void KivoEcho::onAnimationChanged() {
    lipSyncTimer.stop();
    // This animation is shown because of the sound being recorded, so the recording must go on.
    if (pet.shows(ANIMATION_START_LISTENING)) return;
    stopRecording();
    if (!sounds.isPlaying()) listenWhenQuiet();
}

void KivoEcho::stopRecording() {
    recordingDelay.stop();
    // The exchange clears the flag, so the microphone is stopped once per started recording,
    // however often this is called.
    if (std::exchange(isRecording, false)) MicrophoneManager::stopRecording();
}

void KivoEcho::interrupt() {
    stopRecording();
    if (pet.shows(ANIMATION_START_LISTENING)) pet.changeAnimation(ANIMATION_IDLE);
}

void KivoEcho::listenWhenQuiet() {
    if (sounds.isPlaying()) return Debugger::log("A sound is still playing, not ready to activate mic");
    // A child who cheers must not make the pet skip what it is about to show.
    const bool hasMoreToShow = !pet.nextAnimation.empty() || pet.isWaitingForEvolution();
    if (!isSuspended && !hasMoreToShow) recordingDelay.restart();
}

void KivoEcho::kivoStartListen() {
    AnalyticsManager::logEvent("MyKivo: Kivo started listening");
    pet.changeAnimation(ANIMATION_START_LISTENING);
}

void KivoEcho::kivoStopListen() {
    // The recording has ended by itself; clearing the flag keeps the animation change below from
    // stopping it again.
    isRecording = false;
    const auto filter = AudioFilter::getFilter(profile->myKivoData.getLastPotion());
    if (!MicrophoneManager::playLastRecording([&](const auto& heard) { return filter->applyFilter(heard); })) {
        return pet.changeAnimation(ANIMATION_IDLE);
    }
    kivoStartPlayBack();
    profile->updateCurrentMyKivoSessionSummary(0, false, true);
}

void KivoEcho::kivoStartPlayBack() {
    pet.changeAnimation(ANIMATION_PLAYBACK);
    playbackStarted.dispatch();
    // Must follow changeAnimation, whose animationChanged signal stops this timer.
    lipSyncTimer.restart();
    MicrophoneManager::finishedPlayback.addOnce(this, &KivoEcho::kivoPlayBackCompleted);
}

void KivoEcho::handleLipSync() {
    const auto echo = MicrophoneManager::playbackChannel();
    if (!echo) return;
    const double level = (echo->leftPeak() + echo->rightPeak()) / 2;
    const bool isOpen = level >= quietestOpenMouth;
    MovieClip& mouth = pet.anim().child("mouth");
    mouth.gotoAndStop(isOpen ? "open" : "closed");
    // Peaks of 0.5 and 0.3 give a level of 0.4 and a mouth scaled to 0.48; below 0.09 it is closed
    // at its normal height.
    mouth.scaleY = isOpen ? level * mouthHeightPerLevel : 1;
}

void KivoEcho::kivoPlayBackCompleted() {
    profile->myKivoData.increaseSocialLevel(REPEAT_GAUGE_GAIN);
    // Going idle leads to listening through animationChanged. If another animation has taken over,
    // it is left to run.
    pet.shows(ANIMATION_PLAYBACK) ? pet.changeAnimation(ANIMATION_IDLE) : listenWhenQuiet();
}

}  // namespace kz
