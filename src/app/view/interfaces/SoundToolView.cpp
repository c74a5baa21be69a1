/*
 * Runs one speaking turn as a chain of frames: idle, perhaps the model voice, listening,
 * analysing, a result, and idle again. Each change goes through show, which drops the timers of
 * the state before and signals when listening ends. Taps start a turn; the verdict comes from
 * outside through the public show methods, or from the cheats. Frame, relayout and key listeners
 * last as long as the button is on the stage. The word, the level and the pet theme are shared
 * state, read when they are needed.
 */
#include "app/view/interfaces/SoundToolView.h"

#include <algorithm>

#include "app/KivoZam.h"
#include "app/controller/KivoSREngineManager.h"
#include "app/controller/MicrophoneManager.h"
#include "app/extensions/NetworkInfo_proxy.h"
#include "app/model/account/AccountManager.h"
#include "app/model/analytics/AnalyticsManager.h"
#include "app/model/constants/Constants.h"
#include "app/model/languages/TranslationManager.h"
#include "app/sound/SoundManager.h"
#include "app/sprites/Button.h"
#include "app/utils/Debugger.h"
#include "app/utils/ResolutionTools.h"
#include "app/utils/global.h"
#include "app/view/MainView.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Text.h"
#include "runtime/display/Stage.h"
#include "runtime/sound/SoundLibrary.h"

namespace kz {
namespace {

using Engine = KivoSREngineManager;

constexpr int edgeMargin = 30;
// A screen longer than this has rounded corners and, along its bottom, the home bar, which takes this share of its
// height.
constexpr double roundedScreen = 1.85, homeBarShare = 21.0 / 375;
constexpr int meterHeight = 103;
constexpr Seconds timePerCharacter = 600ms;

// The pet area asks for single words at any level, so a chosen pet theme rules the sentence out.
bool asksForSentence() {
    return AccountManager::currentActivityLevel == 3 && AccountManager::currentMyKivoThemeSelected.empty();
}

std::string modelVoice() {
    if (!AccountManager::currentMyKivoThemeSelected.empty()) return "myKivoSRSound-" + Engine::currentWord;
    if (asksForSentence()) return "kivobook-soundlong-" + TranslationManager::getTranslation(Engine::currentWord);
    return "kivobook-" + Engine::currentWord;
}

}  // namespace

SoundToolView::SoundToolView()
    : ui(global::getMCInterface("SoundToolUI")),
      wave(global::getMCInterface("SoundToolWave")),
      equalizer(global::getMCInterface("EqualizerUI")),
      wordAtCreation(Engine::currentWord) {
    name = "soundTool";
    handCursor = true;
    addChild(ui);
    wave->setTouchEnabled(false);
    equalizer->setPosition(ResolutionTools::pos({13, 10}));
    on(Event::addedToStage).add(this, &SoundToolView::arrive);
    on(Event::removedFromStage).add(this, &SoundToolView::leave);
    on(Event::click).add(this, &SoundToolView::onTap);
    ui->child("cheatGoodBtn").on(Event::click).add(this, [this] { cheat("good"); });
    ui->child("cheatWrongBtn").on(Event::click).add(this, [this] { cheat("wrong"); });
}

// A level other than training or 1 to 3 leaves the mode as it was. Level 3 repeats only with the
// real finger; with the fake one it behaves like level 2. A limit of -1 means that the repeating
// has no end.
void SoundToolView::setMode(int level) {
    if (autoPositioningBlocked) level = 1;
    if (level != trainingLevel && (level < 1 || level > 3)) return;
    const bool limited = level == 3 && !Constants::USE_FAKE_FINGER;
    trainingMode = level == trainingLevel;
    repeatMode = level == 1 || limited;
    repeatLimit = limited ? Constants::REPEAT_LIMIT_LEVEL3 : -1;
}

void SoundToolView::arrive() {
    goodResults = 0;
    // In training the button comes up greyed: showPushToTalkMode finds this flag set and carries
    // it out. It stays so until activate is called. Training also leaves the placing to the owner.
    inactivationPending = trainingMode;
    showPushToTalkMode();
    if (!trainingMode) {
        place();
        KivoZam::getInstance().onRelayout.add(&onDisplay, [this] { place(); });
    }
    if (Constants::USE_SOAPBOX) MicrophoneManager::startMicrophone();
    Runtime::current().enterFrame.add(&onDisplay, [this] {
        // The level is cut to 0 to 100 before it is scaled: 50 gives a height of 51, which puts
        // the mask at 52 before the conversion to screen units. A louder voice moves the mask up.
        const int height = std::clamp(Engine::getSoundLevelMeter(), 0, 100) * meterHeight / 100;
        equalizer->child("eqMask").y = ResolutionTools::posX(meterHeight - height);
    });
    stage().on(Event::textInput).add(&onDisplay, [this](const Event& typed) {
        // Space stands for a good answer and x for a wrong one; cheat ignores both unless cheats
        // are on.
        if (typed.text == " " || typed.text == "x") cheat(typed.text == " " ? "good" : "wrong");
    });
}

void SoundToolView::leave() {
    onDisplay.cancelAll();
    // Going through show also drops the waiting timers and, in the middle of listening, tells the
    // engine to stop.
    show("inactive");
    // The blocked flag lasts for one stay on the stage, so it has to be set again before the next.
    Engine::SRisActive = autoPositioningBlocked = usable = false;
    if (!Constants::USE_SOAPBOX) MicrophoneManager::stopMicrophone();
}

void SoundToolView::place() {
    // Its hints move, and must not move the button with them.
    const Ref<DisplayObject> body = ui->child("body");
    const bool right =
        autoPositioningBlocked || Engine::getInterfaceOrientation() == "UIInterfaceOrientationLandscapeRight";
    // Within the safe area of a long screen: as far in from the side as the bar's buttons, and above the home bar.
    const bool rounded = Constants::STAGE_WIDTH > roundedScreen * Constants::STAGE_HEIGHT;
    // At a stage height of 375 the bar takes about 21, and half the margin makes it about 36,
    // which wins over the plain margin of 30.
    const int homeBar = toInt(Constants::STAGE_HEIGHT * homeBarShare) + edgeMargin / 2;
    ResolutionTools::align(body, ResolutionTools::BOTTOM, rounded ? std::max(edgeMargin, homeBar) : edgeMargin);
    ResolutionTools::align(body, right ? ResolutionTools::RIGHT : ResolutionTools::LEFT, edgeMargin);
    if (rounded) body->x += right ? -ResolutionTools::sideInset() : ResolutionTools::sideInset();
    // The place is worked out on the body, then handed to the whole view. The body goes back to
    // the origin so that the offset doesn't count twice.
    setPosition(body->position());
    body->setPosition({});
}

Rect SoundToolView::pressedBounds() const {
    return ui->child("body").stageBounds();
}

void SoundToolView::onTap() {
    // One tap starts one turn: usable is cleared below and comes back with the idle state. The
    // connection is checked before anything changes, so a refused tap can simply be repeated.
    if (!usable) return;
    if (Constants::USE_SOAPBOX && !NetworkInfo_proxy::isConnectionAvailable()) {
        return MainView::instance().showMessage(global::getText("PopUps.noconnectionSR_title"),
                                                global::getText("PopUps.noconnectionSR_text"));
    }
    Engine::SRisActive = true;
    usable = false;
    AnalyticsManager::logEvent("SoundTool: clicked record");
    SoundManager::stop("question");
    if (!repeatMode) return doStartListening();
    startRepeating.dispatch();
    playModelVoice();
}

void SoundToolView::playModelVoice() {
    show("repeat");
    SoundManager::stopPlaying(modelVoice());
    const auto voice = soundLibrary().play(modelVoice());
    // A word without a recording goes straight to listening, so the turn doesn't hang.
    if (!voice) return doStartListening();
    // Not `completed`: a voice that something else stops must lead on as well.
    Runtime::current().enterFrame.add(&waits, [this, voice] {
        if (!voice->isOver()) return;
        // Ends the frame watch before the pause, or each further frame would start a pause of its
        // own.
        waits.cancelAll();
        waits.after(Constants::isAndroid() ? 250ms : 0ms, [this] { doStartListening(); });
    });
}

void SoundToolView::doStartListening() {
    // This has to come first: show takes the equalizer off, hides the cheat buttons and clears the
    // timers, all of which are set up again below.
    show("listening");
    addChild(equalizer);
    for (const char* button : {"cheatGoodBtn", "cheatWrongBtn"}) {
        ui->child(button).visible = Constants::CHEAT_MODE_ACTIVATED && !Constants::USE_FAKE_FINGER;
    }
    // On iOS the engine ends a turn by itself.
    if (Constants::USE_SOAPBOX || Constants::isAndroid()) limitListening();
    startListening.dispatch();
}

void SoundToolView::limitListening() {
    const int length = Text::length(TranslationManager::getTranslation(Engine::currentWord));
    Seconds limit = timePerCharacter * length;
    // Four characters give 2.4 seconds for a word and 4.8 for a sentence. Doubling would leave a
    // single character just 1.2 seconds, so it gets 2.5 on top instead, 3.1 in all.
    if (asksForSentence()) limit += length < 2 ? Seconds(2.5) : limit;
    waits.after(limit, [] {
        Debugger::log("Forced recording to stop");
        // The sound stays off until the analysing state, as a word in progress is heard to its end.
        Engine::forceStopRecording();
    });
}

void SoundToolView::cheat(const std::string& verdict) {
    if (!Constants::CHEAT_MODE_ACTIVATED) return;
    // Entering the analysing state clears the timers, so the delayed verdict must be set after it.
    showAnalyzingMode();
    waits.after(500ms, [this, verdict] { cheatTriggered.dispatch(verdict); });
}

void SoundToolView::show(const char* label) {
    // Read before the frame changes. The signal goes out last, so its listeners find the new state
    // in place.
    const bool wasListening = state() == "listening";
    waits.cancelAll();
    ui->gotoAndStop(label);
    removeChild(wave);
    removeChild(equalizer);
    for (const char* button : {"cheatGoodBtn", "cheatWrongBtn"}) ui->child(button).visible = false;
    if (wasListening) stopListening.dispatch();
}

void SoundToolView::showPushToTalkMode() {
    // The change comes with the return to idle after the last good answer that counts: with a
    // limit of 3, the fourth turn is the first without the voice.
    if (repeatLimit > 0 && goodResults >= repeatLimit) repeatMode = false;
    show(repeatMode ? "inactive_repeat" : "inactive");
    usable = !greyed;
    if (!trainingMode) addChildAt(wave, 0);
    // Carries out a greying that was asked for during the turn; only now does inactivate find an
    // idle frame.
    if (inactivationPending) inactivate();
    Engine::SRisActive = false;
    Engine::SRIsNowInactive.dispatch();
}

void SoundToolView::showAnalyzingMode() {
    show("analyzing");
    if (!trainingMode) SoundManager::play(SoundManager::engineAnalyzingSound);
}

void SoundToolView::showGoodResult() {
    AnalyticsManager::logEvent("SoundTool: good result");
    showResult("good");
    SoundManager::play(SoundManager::goodAnswerSound);
    ++goodResults;
}

void SoundToolView::showWrongResult(bool useTryAgain) {
    AnalyticsManager::logEvent("SoundTool: wrong result");
    showResult("wrong");
    // The sound plays once for a run of the same word: for A, A, B it plays, stays silent and
    // plays again. When the caller doesn't want it, the word isn't remembered either.
    if (!useTryAgain || std::exchange(lastTryAgainWord, Engine::currentWord) == Engine::currentWord) return;
    SoundManager::play(SoundManager::tryAgainSound);
}

void SoundToolView::showResult(const char* label) {
    show(label);
    // Set after show, which would have cleared it. The result stays for a second and then gives
    // way to the idle state.
    waits.after(1s, [this] { showPushToTalkMode(); });
}

void SoundToolView::inactivate() {
    Engine::SRisActive = false;
    stopListening.dispatch();
    // Both idle labels begin with "inactive". In any other state the wish is only noted, and
    // showPushToTalkMode calls back here once the turn is over.
    inactivationPending = !state().starts_with("inactive");
    if (inactivationPending) return;
    greyOut(*this, true);
    usable = wave->visible = false;
    greyed = true;
}

void SoundToolView::activate() {
    greyOut(*this, false);
    wave->visible = true;
    inactivationPending = greyed = false;
    // Brought back in the middle of a turn, the button takes no taps until it is idle again.
    usable = state().starts_with("inactive");
}

void SoundToolView::dispose() {
    // Leaves the stage before closing, so that leave can still stop the listening and its timers.
    removeFromParent();
    close();
    startListening.removeAll();
    cheatTriggered.removeAll();
    Engine::currentWord = wordAtCreation;
}

}  // namespace kz
