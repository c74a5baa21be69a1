#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/core/Signal.h"

namespace kz {

class SoundChannel;
class ViewCallback;

// The app's access to the microphone: the permission check, recordings that begin and end by themselves, and playback.
class MicrophoneManager {
public:
    // One channel at 44.1 kHz, from -1 to 1.
    using Samples = std::vector<float>;
    using VoiceFilter = std::function<Samples(const Samples&)>;

    // Ends in one of the callbacks' `createView`. A machine without a microphone, or without the sound server that
    // lists them, gets the denied one at once, whatever its permissions.
    static void checkPermissions(const Ref<ViewCallback>& authorized, const Ref<ViewCallback>& explain,
                                 const Ref<ViewCallback>& denied, const Ref<ViewCallback>& final);

    // `SR` is true for speech recognition and false for the pet's free capture, which waits for a louder sound.
    static void startMicrophone(bool SR = true);
    static void stopMicrophone();

    static void startRecording();
    static void stopRecording();
    // Whether the running recording heard a voice just now.
    static bool isHearingVoice();
    // Writes "recording.wav"; when that fails, the previous recording does not stay in its place.
    static Samples saveRecordingFile();
    // False when there is nothing to play; a recording that is too short also reports `finishedPlayback` at once.
    static bool playLastRecording(const VoiceFilter& filter = {});

    // 0 to 100.
    static double getMicLevel();
    // Whether the machine lists any microphone.
    static bool hasMicrophone();

    static inline bool microphoneActive = false;
    static inline std::string currentWord;
    // The running playback, if any.
    static Ref<SoundChannel> playbackChannel();

    static inline Signal<> soundDetected;
    static inline Signal<> endOfSoundDetected;
    static inline Signal<> finishedPlayback;
};

}  // namespace kz
