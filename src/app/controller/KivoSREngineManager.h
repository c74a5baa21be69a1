#pragma once

#include <string>
#include <vector>

#include "runtime/core/Signal.h"

namespace kz {

class SoundToolView;
class SpeechButton;

// What the recogniser may have heard in one turn, best first. Entries may be empty.
using Hypotheses = std::vector<std::string>;

// The single entry to speech recognition: prepares the loop for a theme and runs one turn per press of a speech button.
class KivoSREngineManager {
public:
    static void launchSREngine();

    // Ends in `SRLoopStarted` or `SRLoopFailed`, unless the loop already runs for this theme and level.
    static void startSRLoop(const std::string& theme, int level);
    // Also frees the recogniser's model.
    static void stopSRLoop();

    // Abandons an open turn, so that its result is not judged against the new word.
    static void setCurrentWord(const std::string& word);
    static void validateResult();
    static void rejectResult(bool useTryAgain = true);
    // Ends the turn, after the word that the child may be in the middle of.
    static void forceStopRecording();
    static int getSoundLevelMeter();

    static void pause();
    static void resume();

    // Each is made at its first request, and used until it is disposed.
    static Ref<SoundToolView> getSoundToolView();
    static Ref<SoundToolView> getSoundToolTrainingView();
    // Connects a button and keeps it until it is disposed. The activity button also serves the pet area, the training
    // button the word book.
    static void useSoundTool(const Ref<SpeechButton>& button);
    static void useTrainingSoundTool(const Ref<SpeechButton>& button);
    static void disposeSoundTool();
    static void disposeTrainingSoundTool();

    static void playLastSRRecording();
    static std::string getInterfaceOrientation();
    static void showiOSReviewPopUp();

    static inline bool isReady = false;
    static inline bool loadingComplete = false;
    // A speech button is busy; the button writes it.
    static inline bool SRisActive = false;
    // The vocabulary key that the child is asked to say.
    static inline std::string currentWord;

    static inline Signal<> loadingCompleted;
    // Once per finished turn. Always empty in the English edition, whose listeners send the recording for verification.
    static inline Signal<Hypotheses> resultReceived;
    static inline Signal<> SRLoopStarted;
    // The engine is missing, failed or did not answer. The family has been told with an alert;
    // whoever waits for `SRLoopStarted` goes back to the menu.
    static inline Signal<> SRLoopFailed;
    static inline Signal<> SRIsNowInactive;
    // A speech button was pressed on a machine that lists no microphone: no turn began, so no word is judged.
    static inline Signal<> microphoneMissing;

private:
    // Stops the loop and keeps its model, for the next loop to replace.
    static void endLoop();
};

}  // namespace kz
