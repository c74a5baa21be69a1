/*
 * Opens the microphone, passes its samples to a recorder that notices the beginning and end of
 * sound by itself, and saves or replays what was heard. One shared state holds the open
 * microphone, the recorder and the playback. When the recorder reports lasting silence, the
 * recording is stopped first and listeners are told afterwards. Starting or replaying a recording
 * has no effect until the microphone is active, and closing it drops the samples, so a replay must
 * come before that.
 */
#include "app/controller/MicrophoneManager.h"

#include "app/controller/PermissionsController.h"
#include "app/controller/VoiceRecorder.h"
#include "app/extensions/KivoSREngineANE.h"
#include "app/model/api/APIManager.h"
#include "app/model/constants/Constants.h"
#include "app/model/dataschemes/UserData.h"
#include "app/model/kivospace/MyKivoConstants.h"
#include "app/utils/Debugger.h"
#include "app/utils/WaveEncoder.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Text.h"
#include "runtime/sound/SoundChannel.h"

namespace kz {
namespace {

// A recording that peaks above the one, or below the other, changes the device's sensitivity setting.
constexpr int sensitiveMicrophoneLevel = 80;
constexpr int dullMicrophoneLevel = 50;

// About two thirds of a second.
constexpr std::size_t fewestSamplesPlayed = 30000;

void onEndOfSound();

// The recorder's signals are joined here and outlast any one microphone, while the listeners under
// `capture` are renewed at each opening. `permissionCheck` is an owner of its own, so closing the
// microphone leaves a pending permission answer alone.
struct State {
    State() {
        recorder.soundBegan.add(&recorder, [] { MicrophoneManager::soundDetected.dispatch(); });
        recorder.silenceLasted.add(&onEndOfSound);
    }

    Ref<Microphone> microphone;
    VoiceRecorder recorder;
    // Ends when the microphone is closed.
    Owner capture;
    Owner permissionCheck;
    Ref<SoundChannel> playback;
};

State& state() {
    return Runtime::current().service<State>();
}

// A developer's machine tends to list a loopback device first.
std::optional<int> chooseMicrophone() {
    if (!Constants::isDesktop()) return std::nullopt;
    const auto names = platform().microphone->names();
    // Searching from the end finds the last suitable device: with "Loopback", "USB Mic" and
    // "Virtual Cable", index 2 is passed over and 1 is returned. If all names are ruled out, no
    // index is given, as on a phone.
    for (int index = static_cast<int>(names.size()) - 1; index >= 0; --index) {
        const std::string name = Text::lower(names[index]);
        if (!Text::contains(name, "loopback") && !Text::contains(name, "virtual")) return index;
    }
    return std::nullopt;
}

// The sensitivity setting counts on Android alone; elsewhere the normal threshold applies whatever
// the setting says.
int freeCaptureThreshold() {
    const bool isSensitive = !Constants::isAndroid() || UserData::highSensibilityMic;
    return isSensitive ? MyKivoConstants::MIC_LEVEL_THRESHOLD : MyKivoConstants::MIC_LEVEL_LOW_THRESHOLD;
}

void onEndOfSound() {
    MicrophoneManager::stopRecording();
    MicrophoneManager::endOfSoundDetected.dispatch();

    // Taking the peak also resets it, so the next recording is judged by its own sound. With the
    // setting on, a peak of 42 turns it off; with it off, a peak of 85 turns it on. A peak of 60
    // changes nothing either way.
    const int highest = std::exchange(state().recorder.highestLevel, 0);
    if (UserData::highSensibilityMic ? highest < dullMicrophoneLevel : highest > sensitiveMicrophoneLevel) {
        UserData::toggleHighSensibilityMic();
        Debugger::log(UserData::highSensibilityMic ? "Toggle high sensibility mic" : "Toggle low sensibility mic");
    }
}

}  // namespace

void MicrophoneManager::checkPermissions(const Ref<ViewCallback>& authorized, const Ref<ViewCallback>& explain,
                                         const Ref<ViewCallback>& denied, const Ref<ViewCallback>& final) {
    authorized->name = "Authorized";
    explain->name = "Explain";
    denied->name = "Denied";
    final->name = "Final";
    if (!hasMicrophone()) {
        Debugger::log("Microphone permissionsLoop - no microphone");
        return denied->createView();
    }
    if (Constants::isAndroid()) {
        Debugger::log("Microphone permissionsLoop - Android");
        return PermissionsController::instance().loop(authorized, explain, denied, final);
    }

    Debugger::log("Microphone permissionsLoop - IOS");
    auto& engine = KivoSREngineANE::getInstance();
    // Drops the listener of an earlier check, so one answer cannot open the screens of two checks.
    // This branch uses neither `explain` nor `final`, and any answer but "true" counts as denied.
    state().permissionCheck.cancelAll();
    engine.on(SREngineEvent::MICROPHONE_PERMISSION_STATUS)
        .addOnce(&state().permissionCheck, [authorized, denied](const std::string& isAllowed) {
            (isAllowed == "true" ? authorized : denied)->createView();
            Debugger::log("Microphone Authorization status ? " + isAllowed);
        });
    engine.checkMicrophonePermission();
}

void MicrophoneManager::startMicrophone(bool SR) {
    auto& [microphone, recorder, capture, permissionCheck, playback] = state();
    try {
        // If opening throws, the method returns before the active flag, the samples or the
        // listeners are touched.
        microphone = make<Microphone>(chooseMicrophone());
    } catch (const std::runtime_error& error) {
        return Debugger::log(std::string("Microphone error :\n") + error.what());
    }
    microphoneActive = true;
    recorder.samples.clear();
    recorder.startThreshold = SR ? 0 : freeCaptureThreshold();

    capture.cancelAll();
    // Sound that arrives during a playback is not recorded, or the app would hear itself.
    microphone->sampleData.add(&capture, [](std::span<const float> samples) {
        if (!playbackChannel()) state().recorder.hear(samples, state().microphone->activityLevel());
    });
    // The order matters: stopMicrophone cancels everything under `capture`, so the listener for
    // the return must be added after it. Since that listener is under `capture` too, closing the
    // microphone in the meantime also calls off the reopening.
    Runtime::current().deactivated.add(&capture, [SR] {
        stopMicrophone();
        Runtime::current().activated.addOnce(&state().capture, [SR] { startMicrophone(SR); });
    });
}

void MicrophoneManager::stopMicrophone() {
    microphoneActive = false;
    // Must come before the samples are cleared, because stopping may still write them to the file.
    if (state().recorder.isRecording()) stopRecording();
    state().capture.cancelAll();
    state().recorder.samples = {};
    state().microphone = nullptr;
}

void MicrophoneManager::startRecording() {
    if (microphoneActive) state().recorder.start();
}

void MicrophoneManager::stopRecording() {
    state().recorder.stop();
    // Without a microphone this writes an empty recording, so that the one before it is not judged again.
    if (Constants::USE_SOAPBOX) saveRecordingFile();
    Debugger::log("Setting new stop threshold " + std::to_string(state().recorder.stopThreshold()));
}

bool MicrophoneManager::isHearingVoice() {
    return state().recorder.isHearingVoice();
}

MicrophoneManager::Samples MicrophoneManager::saveRecordingFile() {
    const Samples& samples = state().recorder.samples;
    try {
        const File file = APIManager::recordingFile();
        file.remove();
        file.write(WaveEncoder().encode(samples, 1, 16));
    } catch (const std::system_error& error) {
        Debugger::log(std::string("The recording was not saved: ") + error.what());
    }
    // The caller gets its own copy of the samples, even when the file could not be written.
    return samples;
}

bool MicrophoneManager::playLastRecording(const VoiceFilter& filter) {
    if (!microphoneActive) return false;
    const Samples& samples = state().recorder.samples;
    // 29,999 samples are too few: listeners waiting for the end of playback are released at once.
    // An inactive microphone returns false above without that signal.
    if (samples.size() < fewestSamplesPlayed) {
        finishedPlayback.dispatch();
        return false;
    }
    if (const auto earlier = playbackChannel()) earlier->stop();
    state().playback = playSound(soundFromSamples(filter ? filter(samples) : samples));
    state().playback->completed.add(&state().recorder, [] { finishedPlayback.dispatch(); });
    return true;
}

Ref<SoundChannel> MicrophoneManager::playbackChannel() {
    // A finished channel stays in the state, so it has to be filtered out here; otherwise
    // startMicrophone's listener would go on ignoring samples after the first playback.
    const auto& channel = state().playback;
    return channel && !channel->isOver() ? channel : nullptr;
}

bool MicrophoneManager::hasMicrophone() {
    return !platform().microphone->names().empty();
}

double MicrophoneManager::getMicLevel() {
    return state().microphone ? state().microphone->activityLevel() : 0;
}

}  // namespace kz
