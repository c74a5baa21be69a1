/*
 * Runs speech recognition as a series of turns, either by recording through MicrophoneManager when
 * USE_SOAPBOX is set, or by the engine of SpeechLoop. A press on a connected button reaches
 * startListening, which opens a turn; a result, the end of the recording, a new word, a pause or
 * the disposal of a button ends it through closeTurn. A running level timer is what marks a turn
 * as open, and the turn owner holds the listeners that wait for its end. These live in one State
 * service that the static methods share, while the public flags and signals tell other classes how
 * far things are.
 */
#include "app/controller/KivoSREngineManager.h"

#include "app/assets/XMLLangManager.h"
#include "app/controller/MicrophoneManager.h"
#include "app/controller/SpeechLoop.h"
#include "app/extensions/AndroSphinx.h"
#include "app/extensions/KivoSREngineANE.h"
#include "app/extensions/Modal_proxy.h"
#include "app/model/account/AccountManager.h"
#include "app/model/constants/Constants.h"
#include "app/utils/Debugger.h"
#include "app/view/interfaces/SoundToolView.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Text.h"
#include "runtime/core/Timer.h"
#include "runtime/io/File.h"
#include "runtime/sound/SoundLibrary.h"

namespace kz {
namespace {

using Manager = KivoSREngineManager;

constexpr Seconds levelInterval = 50ms;
constexpr Seconds loopReportAfterActivation = 1s;
// How long a recording goes on after a forced stop while the child is still speaking.
constexpr Seconds longestWordAfterStop = 2s;

void onLoopStarted();
void onLoopFailed(const std::string& reason);
void sampleLevel();

// The handlers are connected in the constructor, once per State. Connecting them again elsewhere
// would report a loop twice or sample the level twice per tick.
struct State {
    State() {
        loop.started.add(&onLoopStarted);
        loop.failed.add(&onLoopFailed);
        levelTimer.ticked.add(&sampleLevel);
    }

    SpeechLoop loop;
    Ref<SpeechButton> activityButton;
    Ref<SpeechButton> trainingButton;
    // Runs for as long as a turn is open.
    Timer levelTimer{levelInterval};
    int level = 0;
    // Owns all that waits for the end of the open turn.
    Owner turn;
};

State& state() {
    return Runtime::current().service<State>();
}

void onLoopStarted() {
    // Set before the signal, so that listeners already find the loop ready.
    Manager::isReady = true;
    Manager::SRLoopStarted.dispatch();
}

void onLoopFailed(const std::string& reason) {
    Debugger::log("Speech recognition is not available: " + reason, true);
    Modal_proxy::showModalConfirmationDialog(XMLLangManager::getText("PopUps.speechUnavailable_title"),
                                             XMLLangManager::getText("PopUps.speechUnavailable_text"), "OK");
    Manager::SRLoopFailed.dispatch();
}

// Each source has its own scale; the meter runs from 0 to 100.
void sampleLevel() {
    if (Constants::USE_SOAPBOX) {
        state().level = toInt(MicrophoneManager::getMicLevel());
    } else if (Constants::isAndroid()) {
        // A reading of 200 gives 0, 1200 gives 50 and 2200 gives 100.
        state().level = (AndroSphinx::getInstance().getMicLevel() - 200) * 100 / 2000;
    } else {
        // A reading of -113 gives 0, and one of -50 comes out close to 100.
        state().level = 3 * ((KivoSREngineANE::getInstance().getMicLevel() + 113) * 53 / 100);
    }
}

// May be called with no turn open, as startListening does before each new one. Cancelling the
// owner drops the turn's listeners and its pending stop, so a late answer from the engine is not
// taken for a result of the next turn. The last sampled level stays readable afterwards.
void closeTurn() {
    // Read before the reset, which stops the timer and with it the sign that a recording is there
    // to be stopped.
    const bool wasOpen = state().levelTimer.isRunning();
    state().levelTimer.reset();
    state().turn.cancelAll();
    SpeechLoop::engine().cancelListening();
    if (wasOpen && Constants::USE_SOAPBOX) MicrophoneManager::stopRecording();
}

Hypotheses parseResult(const std::string& message) {
    Debugger::log("SRResult " + message);
    // The dash separates the hypotheses and also marks a message as valid: "cat-hat" gives "cat"
    // and "hat", while "cat" alone is logged as invalid and gives an empty list. The caller still
    // dispatches that list, so the turn has its result either way.
    if (!Text::contains(message, "-")) {
        Debugger::log(message.empty() ? "SR Results message is null"
                                      : "SR Results event message is invalid : " + message);
        return {};
    }
    Hypotheses hypotheses = Text::split(message, "-");
    Debugger::log("SR Results are ok : " + Text::join(hypotheses, ","));
    return hypotheses;
}

void onResult(const std::string& message) {
    // The turn is closed before the listeners hear of the result. The other way round, a turn that
    // a listener opened in response would be closed at once.
    closeTurn();
    Manager::resultReceived.dispatch(parseResult(message));
}

void onCheat(const std::string& verdict) {
    // The dash makes the verdict pass parseResult: "ok" becomes "OK-".
    onResult(Text::upper(verdict) + "-");
}

void onSpeechEnded() {
    // A turn does not record which button opened it. While a training button exists, the turn is
    // taken to be its own, and the activity button keeps its look.
    if (!state().trainingButton && state().activityButton) state().activityButton->showAnalyzingMode();
}

void onRecordingEnded() {
    closeTurn();
    onSpeechEnded();
    // This path has no message to parse. The empty list just tells listeners that the recording is
    // over.
    Manager::resultReceived.dispatch({});
}

void startListening() {
    // A second press during a turn starts afresh; without this, the listeners below would be added
    // twice.
    closeTurn();
    if (!MicrophoneManager::hasMicrophone()) {
        Debugger::log("No microphone to listen with");
        // The press may have changed the button's look, and no result will come to change it back.
        // The timer has not been started, so no turn counts as open.
        for (const auto& button : {state().activityButton, state().trainingButton}) {
            if (button) button->showPushToTalkMode();
        }
        return Manager::microphoneMissing.dispatch();
    }
    Owner* turn = &state().turn;
    // From here on the turn is open for forceStopRecording and closeTurn, which both go by this
    // timer.
    state().levelTimer.start();
    if (Constants::USE_SOAPBOX) {
        // Connected before the recording starts, so that its end cannot be missed.
        MicrophoneManager::endOfSoundDetected.add(turn, [] { onRecordingEnded(); });
        MicrophoneManager::startRecording();
        return;
    }
    // On this path the engine does the listening, so a microphone still held by MicrophoneManager
    // is stopped first.
    if (MicrophoneManager::microphoneActive) MicrophoneManager::stopMicrophone();
    SpeechEngine& engine = SpeechLoop::engine();
    engine.on(SREngineEvent::SPEECH_ENDED).add(turn, [] { onSpeechEnded(); });
    engine.on(SREngineEvent::RESULT).add(turn, [](const std::string& message) { onResult(message); });
    engine.startListening();
}

void useButton(Ref<SpeechButton>& place, const Ref<SpeechButton>& button) {
    place = button;
    button->startListening.add(&startListening);
    button->cheatTriggered.add(&onCheat);
}

Ref<SoundToolView> soundToolIn(Ref<SpeechButton>& place, int level) {
    // A button is made only if the place is empty, but mode and alpha are set at every request, so
    // a reused one comes back opaque and at the current level. A button already in the place has
    // to be a SoundToolView.
    if (!place) useButton(place, make<SoundToolView>());
    auto button = place.as<SoundToolView>();
    button->setMode(level);
    button->alpha = 1;
    return button;
}

void disposeButton(Ref<SpeechButton>& place) {
    // The place is emptied before the button is disposed, so code that runs during the disposal no
    // longer finds it there. The open turn is closed even if there was no button.
    if (const auto button = std::exchange(place, nullptr)) button->dispose();
    closeTurn();
}

}  // namespace

void KivoSREngineManager::launchSREngine() {
    if (Constants::isAndroid()) {
        AndroSphinx::getInstance().initSREngine();
    } else {
        // As long as something plays, iOS keeps the sound session that the engine records through.
        soundLibrary().add("SilentTheme", [] {
            return File::application(Constants::APP_ID + "/localAssets/sounds/theme.mp3").read();
        });
        soundLibrary().play("SilentTheme", true, 0);
        KivoSREngineANE::getInstance().initSREngine();
        // After every activation SRLoopStarted goes out again, although no loop was requested and
        // isReady is unchanged. Listeners must cope with the repeat.
        Runtime::current().activated.add(&Owner::forever(), [] {
            Owner::forever().after(loopReportAfterActivation, [] { SRLoopStarted.dispatch(); });
        });
    }
    // LaunchController reads this flag when the signal arrives, so it has to be set first.
    loadingComplete = true;
    loadingCompleted.dispatch();
}

void KivoSREngineManager::startSRLoop(const std::string& theme, int level) {
    if (Constants::USE_SOAPBOX) {
        if (!MicrophoneManager::microphoneActive) MicrophoneManager::startMicrophone();
        // There is no loop to wait for here: SRLoopStarted is dispatched before this call returns,
        // so listeners have to be connected beforehand.
        return onLoopStarted();
    }
    SpeechLoop& loop = state().loop;
    // Nothing is dispatched in this case. A caller that waits for SRLoopStarted must check isReady
    // as well.
    if (isReady && theme == loop.theme && level == loop.level) return;
    if (isReady) endLoop();
    loop.request(theme, level);
}

void KivoSREngineManager::stopSRLoop() {
    endLoop();
    // Nothing listens until the next loop, which loads its own model.
    SpeechLoop::engine().releaseModel();
}

void KivoSREngineManager::endLoop() {
    // A loop that is still starting is given up too.
    state().loop.cancelAll();
    // Were this left set, startSRLoop would return early for the same theme and level and start
    // nothing.
    isReady = false;
    if (!Constants::isAndroid()) KivoSREngineANE::getInstance().stopSpeechRecognitionLoop();
}

void KivoSREngineManager::setCurrentWord(const std::string& word) {
    // No result is dispatched for a turn that is given up here.
    closeTurn();
    currentWord = word;
    MicrophoneManager::currentWord = word;
    if (state().activityButton) state().activityButton->showPushToTalkMode();
}

void KivoSREngineManager::validateResult() {
    if (state().activityButton) state().activityButton->showGoodResult();
}

void KivoSREngineManager::rejectResult(bool useTryAgain) {
    if (state().activityButton) state().activityButton->showWrongResult(useTryAgain);
}

// Does nothing without an open turn. On Android the engine is only told to stop, and the turn
// stays open until its result arrives. With USE_SOAPBOX the turn ends at once in silence;
// otherwise it waits for the voice to stop, checked every 50 ms, or for two seconds to pass.
void KivoSREngineManager::forceStopRecording() {
    if (!state().levelTimer.isRunning()) return;
    if (!Constants::USE_SOAPBOX) {
        if (Constants::isAndroid()) AndroSphinx::getInstance().stopListening();
        return;
    }
    if (!MicrophoneManager::isHearingVoice()) return onRecordingEnded();
    // Both this limit and the check below belong to the turn. Whichever comes first closes it and
    // so cancels the other, which keeps the result from being dispatched twice.
    state().turn.after(longestWordAfterStop, &onRecordingEnded);
    state().levelTimer.ticked.add(&state().turn, [] {
        if (!MicrophoneManager::isHearingVoice()) onRecordingEnded();
    });
}

int KivoSREngineManager::getSoundLevelMeter() {
    return state().level;
}

void KivoSREngineManager::pause() {
    closeTurn();
    if (const auto button = state().activityButton) {
        button->showPushToTalkMode();
        button->visible = false;
    }
}

void KivoSREngineManager::resume() {
    if (!state().activityButton) return;
    state().activityButton->visible = true;
    // The word book, opened over a game, leaves the loop at level 1, where no sentence is heard.
    const std::string theme = state().loop.theme;
    // The loop is restarted only if it runs for the game's own theme and no MyKivo theme is
    // selected; with the right level already running, startSRLoop returns early. It takes the
    // theme by reference and hands it to the loop, hence the copy above.
    if (isReady && AccountManager::currentMyKivoThemeSelected.empty() &&
        theme == AccountManager::currentThemeSelected) {
        startSRLoop(theme, AccountManager::currentActivityLevel);
    }
}

Ref<SoundToolView> KivoSREngineManager::getSoundToolView() {
    return soundToolIn(state().activityButton, AccountManager::currentActivityLevel);
}

Ref<SoundToolView> KivoSREngineManager::getSoundToolTrainingView() {
    return soundToolIn(state().trainingButton, SoundToolView::trainingLevel);
}

void KivoSREngineManager::useSoundTool(const Ref<SpeechButton>& button) {
    useButton(state().activityButton, button);
}

void KivoSREngineManager::useTrainingSoundTool(const Ref<SpeechButton>& button) {
    useButton(state().trainingButton, button);
}

void KivoSREngineManager::disposeSoundTool() {
    // This drops every listener of the signal, whoever added it, so a screen that stays has to
    // connect again. Disposing the training button leaves them in place.
    if (state().activityButton) resultReceived.removeAll();
    disposeButton(state().activityButton);
}

void KivoSREngineManager::disposeTrainingSoundTool() {
    disposeButton(state().trainingButton);
}

void KivoSREngineManager::playLastSRRecording() {
    if (Constants::USE_SOAPBOX) {
        // An empty engine recording, as before the first turn, plays nothing.
        MicrophoneManager::playLastRecording();
    } else if (const auto& samples = SpeechLoop::engine().lastSRRecording(); !samples.empty()) {
        playSound(soundFromSamples(samples));
    }
}

std::string KivoSREngineManager::getInterfaceOrientation() {
    if (Constants::isAndroid()) return "UIInterfaceOrientationLandscapeRight";
    return KivoSREngineANE::getInstance().getInterfaceOrientation();
}

void KivoSREngineManager::showiOSReviewPopUp() {
    KivoSREngineANE::getInstance().showNativeRateAppPopUp();
}

}  // namespace kz
