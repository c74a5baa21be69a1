/*
 * Turns a stream of microphone blocks into one recording. After start, blocks are dropped until
 * one is louder than startThreshold; from then on each block is appended, and a long enough quiet
 * stretch makes silenceLasted fire. That signal does not end the recording, which goes on until
 * stop is called.
 */
#include "app/controller/VoiceRecorder.h"

#include "app/model/kivospace/MyKivoConstants.h"
#include "runtime/core/Runtime.h"

namespace kz {
namespace {

constexpr Seconds armDelay = 700ms;
constexpr Seconds longestPauseInAWord = 200ms;

}  // namespace

VoiceRecorder::VoiceRecorder() : armTimer(armDelay, 1), silenceTimer(MyKivoConstants::SECONDS_OF_SILENCE, 1) {
    armTimer.completed.add(this, [this] { armed = true; });
    silenceTimer.completed.add(this, [this] { silenceLasted.dispatch(); });
}

void VoiceRecorder::start() {
    if (std::exchange(recording, true)) return;
    samples.clear();
}

void VoiceRecorder::stop() {
    recording = false;
    armed = false;
    armTimer.reset();
    silenceTimer.reset();
    // The quietest level heard so far decides what counts as voice next time: a lowest level of 4
    // gives 19. start does not reset it, so it carries over between recordings.
    if (lowestLevel) silenceLevel = *lowestLevel + voiceAboveRoom;
}

void VoiceRecorder::hear(std::span<const float> block, int activityLevel) {
    if (!recording) return;
    highestLevel = std::max(highestLevel, activityLevel);
    lowestLevel = std::min(lowestLevel.value_or(activityLevel), activityLevel);

    const bool begins = samples.empty();
    if (begins && activityLevel <= startThreshold) return;
    samples.insert(samples.end(), block.begin(), block.end());
    if (activityLevel > silenceLevel) {
        lastVoice = now();
        silenceTimer.reset();
    } else if (armed) {
        silenceTimer.start();
    }
    if (begins) {
        armTimer.restart();
        soundBegan.dispatch();
    }
}

bool VoiceRecorder::isHearingVoice() const {
    return recording && !samples.empty() && now() - lastVoice < longestPauseInAWord;
}

}  // namespace kz
