#include "app/activities/ActivityView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "app/activities/ActivityBar.h"
#include "app/activities/KivoBubble.h"
#include "app/assets/SWFAssetsManager.h"
#include "app/controller/KivoSREngineManager.h"
#include "app/model/account/AccountManager.h"
#include "app/model/constants/ActivityType.h"
#include "app/model/constants/Constants.h"
#include "app/sound/SoundManager.h"
#include "app/utils/AndroidHelper.h"
#include "app/utils/Misc.h"
#include "app/utils/ResolutionTools.h"
#include "app/utils/global.h"
#include "app/view/interfaces/ScoresView.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/Stage.h"

namespace kz {
namespace {

constexpr Seconds goodAnswerDelay = 500ms;
// A mark shows, then fades as it rises: it is gone before a second is out.
constexpr Seconds markPops = 150ms, markFades = 550ms;
// How far eyes turn toward what they look at, in design units of the head.
constexpr double gazeReach = 16;
// A glad or puzzled face, and the tilt of its head in degrees, which shows even on a small one.
constexpr Seconds moodLasts = 1s;
constexpr double gladTilt = -7, puzzledTilt = 9;

// Where a mark of that size goes for an answered thing: on its upper right quarter, pulled in from the edge of the
// screen, unless that touches a head; then next to the head, at the nearest place that touches none and stays on the
// screen. Heads are given a margin, as a character may still be moving.
Point markPlace(Rect thing, double width, double height, std::vector<Rect> heads, Rect screen) {
    for (Rect& head : heads) head = head.grown(std::max(width, height) / 4);
    // A thing near the edge of a narrow screen keeps its mark, rather than sending it beside a face far away.
    const Point wanted{std::clamp(thing.x + thing.width * 0.75, screen.x + width / 2, screen.right() - width / 2),
                       std::clamp(thing.y + thing.height * 0.25, screen.y + height / 2, screen.bottom() - height / 2)};
    const auto boxAt = [&](Point at) { return Rect{at.x - width / 2, at.y - height / 2, width, height}; };
    const auto fits = [&](Point at) {
        const Rect box = boxAt(at);
        const bool onScreen =
            box.x >= screen.x && box.y >= screen.y && box.right() <= screen.right() && box.bottom() <= screen.bottom();
        return onScreen && std::ranges::none_of(heads, [&](const Rect& head) { return head.intersects(box); });
    };
    if (fits(wanted)) return wanted;
    // Below or above a head first: characters walk and are dragged sideways, into a mark beside them.
    std::vector<Point> under;
    std::vector<Point> beside;
    for (const Rect& head : heads) {
        under.push_back({wanted.x, head.bottom() + height / 2 + 1});
        under.push_back({wanted.x, head.y - height / 2 - 1});
        beside.push_back({head.x - width / 2 - 1, wanted.y});
        beside.push_back({head.right() + width / 2 + 1, wanted.y});
    }
    const auto distance = [&](Point at) { return std::hypot(at.x - wanted.x, at.y - wanted.y); };
    for (std::vector<Point>* places : {&under, &beside}) {
        std::erase_if(*places, [&](Point at) { return !fits(at); });
        if (!places->empty()) return *std::ranges::min_element(*places, {}, distance);
    }
    return wanted;
}

// Runs a count of the profile under the word of its answer, which a delay may have let another word replace.
void bookUnder(const std::string& word, void (*count)()) {
    const std::string current = AccountManager::currentWord;
    AccountManager::setCurrentWord(word);
    count();
    AccountManager::setCurrentWord(current);
}

// A word asked for while the countdown still runs is said once it has ended, not over it.
struct HeldVoice {
    bool countingDown = false;
    std::string word;
};
HeldVoice heldVoice;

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
      marks(make<Sprite>()),
      countDown(global::getMCInterface("Countdown")) {
    activityView->name = "activityView";
    activityView->setTouchEnabled(false);
    activityInterface->name = "activityInterface";
    ui->name = "decor";
    addToView(ui);
    activityInterface->addChild(wideScreenBackdrop());
    marks->name = "marks";
    marks->setTouchEnabled(false);
    activityInterface->addChild(marks);
    activityInterface->addChild(countDown);
    countDown->child("anim").child(isListeningGame ? "speak" : "listen").visible = false;
    for (const char* order : {"anim.listen", "anim.speak"}) countDown->child(order).gotoAndStop(Constants::APP_ID);
    if (isListeningGame) startCountdown();
    drag.began.add(this, [this] { endDragHint(); });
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
    if (heldVoice.countingDown) {
        heldVoice.word = key;
        return;
    }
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
    heldVoice = {.countingDown = true, .word = {}};
    // Once the controller listens: a listening game starts its countdown as it is made.
    later([this] { countdownStarted.dispatch(); });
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
    if (const auto shown = std::exchange(draggedToShow, std::nullopt)) {
        dragHint.show(*marks, shown->thing, shown->way, shown->grip);
    }
    readyToStartShowingItem.dispatch();
    if (!paused) resumeAmbiance();
    if (const std::string held = std::exchange(heldVoice, {}).word; !held.empty()) sayWord(held);
}

void ActivityView::showHowToDrag(const Ref<DisplayObject>& thing, Point way, std::optional<Point> grip) {
    if (isPlaying()) return dragHint.show(*marks, thing, way, grip);
    draggedToShow = {thing, way, grip};
}

Ref<DisplayObject> ActivityView::bar() const {
    return interfaceUI;
}

void ActivityView::updateNewItem(const std::string& key) {
    currentTarget = key;
    if (level == 1) return;
    if (heldVoice.countingDown) {
        heldVoice.word = key;
        return;
    }
    SoundManager::play("activity-" + key);
}

void ActivityView::updateStopWatch(const std::string& remainingTime) {
    interfaceUI->showTime(remainingTime);
}

void ActivityView::onGoodAnswer(Rect answered, Seconds delay) {
    if (!isPlaying()) return;
    currentTarget.clear();
    stopTimers.dispatch();
    disposeKivoBubble();
    const std::string word = AccountManager::currentWord;
    if (delay > 0s) return after(delay, [this, word, answered] { showGoodAnswer(word, answered); });
    delayedWrongAnswers.cancelAll();
    showGoodAnswer(word, answered);
}

void ActivityView::showGoodAnswer(const std::string& word, Rect answered) {
    bookUnder(word, AccountManager::incrementWordValidScore);
    interfaceUI->showScore(AccountManager::currentAccountSelected->currentActivitySummary->goodAnswers());
    SoundManager::play(SoundManager::goodAnswerSound);
    showMark("GoodAnswerUI", answered);
    // Every good answer is reported exactly once, however fast the next one follows.
    if (isTweening(nextGoodAnswer)) goodAnswer.dispatch();
    delayedCall(
        nextGoodAnswer, goodAnswerDelay, [this] { goodAnswer.dispatch(); }, Replace::all);
}

void ActivityView::onWrongAnswer(Rect answered, Seconds delay) {
    if (!isPlaying()) return;
    const std::string word = AccountManager::currentWord;
    if (delay <= 0s) return showWrongAnswer(word, answered);
    delayedWrongAnswers.after(delay, [this, word, answered] { showWrongAnswer(word, answered); });
}

void ActivityView::showWrongAnswer(const std::string& word, Rect answered) {
    wrongAnswer.dispatch();
    if (level > 1) bookUnder(word, AccountManager::incrementWordErrorScore);
    if (!isListeningGame) return lookAt(answered);
    showMark("WrongAnswerUI", answered);
    SoundManager::play(SoundManager::wrongAnswerSound);
}

void ActivityView::showMark(const std::string& clipName, Rect answered) {
    lookAt(answered);
    const Ref<MovieClip> mark = global::getMCInterface(clipName);
    mark->setTouchEnabled(false);
    std::vector<DisplayObject*> found;
    Misc::collectShown(*activityView, {"head", "face"}, found);
    std::vector<Rect> heads;
    heads.reserve(found.size());
    for (const DisplayObject* head : found) heads.push_back(head->stageBounds());
    marks->addChild(mark);
    // A glow may spill over a little: the mark is its middle.
    const Rect size = mark->stageBounds();
    const Size stage = Runtime::current().stage().size();
    const Rect screen{0, 0, static_cast<double>(stage.width), static_cast<double>(stage.height)};
    const Point at = marks->globalToLocal(markPlace(answered, size.width * 0.6, size.height * 0.6, heads, screen));
    mark->setPosition(at);
    // It fades in rather than growing, as a picture drawn at a new size each frame costs more than one moved.
    mark->alpha = 0;
    tween(mark, markPops)
        .alpha(1)
        .next(markFades)
        .alpha(0)
        .y(at.y - ResolutionTools::posY(24))
        .ease(Ease::quadIn)
        .then([mark] { mark->removeFromParent(); });
}

void ActivityView::lookAt(Rect thing) {
    if (thing.isEmpty()) return;
    // After the frame, so that a reaction which the answer starts has put its own eyes in place.
    later([this, thing] { turnEyes(thing); });
}

void ActivityView::turnEyes(Rect thing) {
    std::vector<DisplayObject*> gazes;
    Misc::collectShown(*activityView, {"gaze"}, gazes);
    for (DisplayObject* found : gazes) {
        DisplayObject& gaze = *found;
        const Sprite* head = gaze.parent();
        if (!head) continue;
        // From the middle of the eyes at rest, in the space that they move in.
        const Point from = head->globalToLocal(gaze.stageBounds().center()) - Point{gaze.x, gaze.y};
        const Point toward = head->globalToLocal(thing.center()) - from;
        const double length = toward.length();
        if (length < 1) continue;
        const double reach = ResolutionTools::posX(gazeReach);
        tween(gaze, 250ms).x(toward.x / length * reach).y(toward.y / length * reach * 0.6).ease(Ease::quadOut);
    }
}

void ActivityView::showMood(Mood mood, const DisplayObject* besides) {
    const char* label = mood == Mood::glad ? "glad" : "puzzled";
    const double tilt = mood == Mood::glad ? gladTilt : puzzledTilt;
    std::vector<DisplayObject*> found;
    Misc::collectShown(*activityView, {"gaze"}, found);
    const auto* within = dynamic_cast<const Sprite*>(besides);
    std::vector<Ref<MovieClip>> faces;
    for (DisplayObject* gaze : found) {
        auto* face = dynamic_cast<MovieClip*>(gaze);
        if (face && face->hasLabel(label) && !(within && within->contains(face))) faces.emplace_back(face);
    }
    if (faces.empty()) return;
    // These faces have mouths of their own; one that the scene has hidden stays so.
    if (mouthForLipSync && mouthForLipSync->clip->visible) hideMouth(moodLasts);
    // A later mood of the same faces outlasts this one.
    const int shown = ++moodsShown;
    for (const Ref<MovieClip>& face : faces) {
        face->gotoAndStop(label);
        // At once: a head that turns slowly by a few degrees is not worth painting a frame.
        const Ref<Sprite> head = face->parent();
        if (head) head->rotation = tilt;
        // A face that a reaction of the scene has replaced meanwhile is off the stage, and this changes nothing seen.
        after(moodLasts, [this, shown, face, head] {
            if (shown != moodsShown) return;
            face->gotoAndStop("rest");
            if (head) head->rotation = 0;
        });
    }
}

void ActivityView::openKivoBubble(const std::string& item, bool forceSound) {
    if (Constants::USE_FAKE_FINGER || !isPlaying() || item.empty()) return;
    disposeKivoBubble();
    // A scene whose top right corner holds what the child needs says the hint from a place of its own.
    auto* place = ui->find<Sprite>("hint");
    kivoBubble = make<KivoBubble>(item, level, place != nullptr);
    if (place)
        place->addChild(kivoBubble);
    else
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
    dragHint.end();
    for (Owner* owner : std::initializer_list<Owner*>{this, &drag, &delayedWrongAnswers, interfaceUI.get()}) {
        if (owner) owner->close();
    }
    marks->removeChildren();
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
    heldVoice = {};
    framework.close();
    AndroidHelper::instance().disposeSignal(this);
    mouthForLipSync.reset();
    for (const auto& shown : activityInterface->children()) shown->close();
    activityInterface->removeChildren();
    activityView->removeChildren();
    removeChildren();
}

}  // namespace kz
