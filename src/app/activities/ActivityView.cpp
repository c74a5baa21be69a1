#include "app/activities/ActivityView.h"

#include "app/activities/ActivityBar.h"
#include "app/activities/KivoBubble.h"
#include "app/assets/SWFAssetsManager.h"
#include "app/controller/KivoSREngineManager.h"
#include "app/model/account/AccountManager.h"
#include "app/model/constants/ActivityType.h"
#include "app/model/constants/Constants.h"
#include "app/sound/SoundManager.h"
#include "app/utils/AndroidHelper.h"
#include "app/utils/ResolutionTools.h"
#include "app/utils/global.h"
#include "app/view/interfaces/ScoresView.h"

namespace kz {
namespace {

constexpr Seconds goodAnswerDelay = 500ms;

// Runs a count of the profile under the word of its answer, which a delay may have let another word replace.
void bookUnder(const std::string& word, void (*count)()) {
    const std::string current = AccountManager::currentWord;
    AccountManager::setCurrentWord(word);
    count();
    AccountManager::setCurrentWord(current);
}

Ref<MovieClip> wideScreenBackdrop() {
    auto backdrop = global::getMCInterface("iPhoneXBG");
    backdrop->setTouchEnabled(false);
    return backdrop;
}

}  // namespace

ActivityView::ActivityView()
    : level(AccountManager::currentActivityLevel),
      isListeningGame(AccountManager::currentActivityType == ActivityType::comprehension),
      activityView(add<Sprite>()),
      activityInterface(add<Sprite>()),
      ui(getClip("decor")),
      countDown(global::getMCInterface("Countdown")) {
    activityView->name = "activityView";
    activityView->setTouchEnabled(false);
    activityInterface->name = "activityInterface";
    ui->name = "decor";
    addToView(ui);
    activityInterface->addChild(wideScreenBackdrop());
    activityInterface->addChild(countDown);
    countDown->child("anim").child(isListeningGame ? "speak" : "listen").visible = false;
    for (const char* order : {"anim.listen", "anim.speak"}) countDown->child(order).gotoAndStop(Constants::APP_ID);
    if (isListeningGame) startCountdown();
}

ActivityView::~ActivityView() = default;

Ref<MovieClip> ActivityView::getClip(const std::string& name) {
    return SWFAssetsManager::getAsset(AccountManager::currentThemeSelected + "_" + AccountManager::currentActivityType +
                                      "_" + name);
}

void ActivityView::startSounds(double ambianceVolume, const std::vector<std::string>& effects) {
    SoundManager::loadActivitySounds({"ambiance"});
    SoundManager::loadActivitySounds(effects);
    SoundManager::play("ambiance", true, ambianceVolume);
}

void ActivityView::sayWord(const std::string& key) {
    SoundManager::startComputingSound("activity-" + key);
    SoundManager::play("activity-" + key);
}

void ActivityView::addToView(const Ref<DisplayObject>& child) {
    child->x = ResolutionTools::posX(Constants::IPHONEX_FORMAT_GAP);
    activityView->addChild(child);
}

void ActivityView::startCountdown() {
    MovieClip& anim = countDown->child("anim");
    anim.on("COUNTDOWN_FINISHED").addOnce(this, &ActivityView::endCountdown);
    anim.gotoAndPlay("startCountdown");
}

void ActivityView::endCountdown() {
    activityInterface->removeChild(std::exchange(countDown, nullptr));
    activityView->setTouchEnabled(true);
    interfaceUI = activityInterface->add<ActivityBar>();
    interfaceUI->kivoBookClicked.add(this, [this] { kivoBookBtnClicked.dispatch(); });
    interfaceUI->quitAsked.add(this, [this] { quitClicked.dispatch(); });
    interfaceUI->quitAnswered.add(this, [this](bool quit) {
        quitCanceled.dispatch();
        if (quit) quitValidated.dispatch();
    });
    AndroidHelper::instance().onBackAndroid(this).add(interfaceUI.get(), &ActivityBar::askToQuit);
    onCountdownFinished();
    readyToStartShowingItem.dispatch();
    if (!paused) resumeAmbiance();
}

void ActivityView::updateNewItem(const std::string& key) {
    currentTarget = key;
    if (level > 1) SoundManager::play("activity-" + key);
}

void ActivityView::updateStopWatch(const std::string& remainingTime) {
    interfaceUI->showTime(remainingTime);
}

void ActivityView::onGoodAnswer(Seconds delay) {
    if (!isPlaying()) return;
    currentTarget.clear();
    stopTimers.dispatch();
    disposeKivoBubble();
    const std::string word = AccountManager::currentWord;
    if (delay > 0s) return after(delay, [this, word] { showGoodAnswer(word); });
    delayedWrongAnswers.cancelAll();
    showGoodAnswer(word);
}

void ActivityView::showGoodAnswer(const std::string& word) {
    bookUnder(word, AccountManager::incrementWordValidScore);
    interfaceUI->showScore(AccountManager::currentAccountSelected->currentActivitySummary->goodAnswers());
    SoundManager::play(SoundManager::goodAnswerSound);
    interfaceUI->showFeedback("GoodAnswerUI");
    // Every good answer is reported exactly once, however fast the next one follows.
    if (isTweening(nextGoodAnswer)) goodAnswer.dispatch();
    delayedCall(
        nextGoodAnswer, goodAnswerDelay, [this] { goodAnswer.dispatch(); }, Replace::all);
}

void ActivityView::onWrongAnswer(Seconds delay) {
    if (!isPlaying()) return;
    const std::string word = AccountManager::currentWord;
    if (delay <= 0s) return showWrongAnswer(word);
    delayedWrongAnswers.after(delay, [this, word] { showWrongAnswer(word); });
}

void ActivityView::showWrongAnswer(const std::string& word) {
    wrongAnswer.dispatch();
    if (level > 1) bookUnder(word, AccountManager::incrementWordErrorScore);
    if (!isListeningGame) return;
    interfaceUI->showFeedback("WrongAnswerUI");
    SoundManager::play(SoundManager::wrongAnswerSound);
}

void ActivityView::openKivoBubble(const std::string& item, bool forceSound) {
    if (Constants::USE_FAKE_FINGER || !isPlaying() || item.empty()) return;
    disposeKivoBubble();
    kivoBubble = make<KivoBubble>(item, level);
    interfaceUI->addHint(kivoBubble);
    if (!isListeningGame || forceSound) kivoBubble->speak();
    // In a listening game the bubble must not keep the child from what lies under it.
    kivoBubble->setTouchEnabled(!isListeningGame);
    kivoBubble->on(Event::click).add(this, [this] {
        if (!KivoSREngineManager::SRisActive) kivoBubble->speak();
    });
}

void ActivityView::disposeKivoBubble() {
    if (const auto bubble = std::exchange(kivoBubble, nullptr)) bubble->dismiss();
}

MovieClip& ActivityView::addMouthForLipSync(Point at, double scale, MouthType type) {
    // One mouth at a time: the one it replaces would stay on the face, closed, beside the one that speaks.
    if (mouthForLipSync) mouthForLipSync->clip->removeFromParent();
    MovieClip& mouth = *mouthForLipSync.emplace(scale, type).clip;
    mouth.x = ResolutionTools::posX(at.x + Constants::IPHONEX_FORMAT_GAP);
    mouth.y = ResolutionTools::posY(at.y);
    activityView->addChild(mouth);
    return mouth;
}

void ActivityView::hideMouth(Seconds showMouthDelay) {
    if (mouthForLipSync) mouthForLipSync->hide(showMouthDelay);
}

void ActivityView::showMouth() {
    if (mouthForLipSync) mouthForLipSync->show();
}

void ActivityView::pause() {
    paused = true;
    drag.cancel();
}

void ActivityView::resume() {
    paused = false;
    resumeAmbiance();
}

void ActivityView::resumeAmbiance() {
    SoundManager::setMasterVolume(1);
}

void ActivityView::superFinish() {
    drag.cancel();
    finish();
    disposeKivoBubble();
    for (Owner* owner : std::initializer_list<Owner*>{this, &drag, &delayedWrongAnswers, interfaceUI.get()}) {
        if (owner) owner->close();
    }
    activityView->setTouchEnabled(false);
    SoundManager::stopComputingSound();
    SoundManager::stop("ambiance");
    SoundManager::disposeActivitySounds();
    paused = false;
    resumeAmbiance();
}

void ActivityView::showScores() {
    const auto scores = make<ScoresView>();
    activityInterface->removeChildren();
    activityInterface->addChild(wideScreenBackdrop());
    activityInterface->addChild(scores);
    scores->quitClicked.addOnce(&framework, [this] { quitValidated.dispatch(); });
    scores->replayClicked.addOnce(&framework, [this] { replayClicked.dispatch(); });
    scores->kivoBookClicked.add(&framework, [this] { kivoBookBtnClicked.dispatch(); });
    scores->rewardsClicked.add(&framework, [this] { rewardsClicked.dispatch(); });
    AndroidHelper::instance().onBackAndroid(&framework).add(scores.get(), &ScoresView::quit);
}

void ActivityView::superDispose() {
    framework.close();
    AndroidHelper::instance().disposeSignal(this);
    mouthForLipSync.reset();
    for (const auto& shown : activityInterface->children()) shown->close();
    activityInterface->removeChildren();
    activityView->removeChildren();
    removeChildren();
}

}  // namespace kz
