#pragma once

#include "app/model/dataschemes/AccountData.h"
#include "runtime/core/Timer.h"

namespace kz {

class KivoPet;
class KivoSounds;

// The pet listens whenever it is quiet, and repeats what it heard in a funny voice.
class KivoEcho : public Object {
public:
    KivoEcho(const Ref<AccountData>& profile, KivoPet& pet, KivoSounds& sounds);

    // Leaves the microphone to the word game, and takes it back.
    void suspend();
    void resume();
    void dispose();

    Signal<> playbackStarted;

private:
    void onAnimationChanged();
    void stopRecording();
    void interrupt();
    void listenWhenQuiet();

    void kivoStartListen();
    void kivoStopListen();
    void kivoStartPlayBack();
    void handleLipSync();
    void kivoPlayBackCompleted();

    const Ref<AccountData> profile;
    KivoPet& pet;
    KivoSounds& sounds;
    bool isSuspended = true;
    bool isRecording = false;
    // Lets the room's reverberation die down before the pet listens again.
    Timer recordingDelay{100ms, 1};
    Timer lipSyncTimer{100ms};
};

}  // namespace kz
