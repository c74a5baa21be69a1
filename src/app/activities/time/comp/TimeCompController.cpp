#include "app/activities/time/comp/TimeCompController.h"

#include <cmath>
#include <numbers>

#include "app/activities/PersonRig.h"
#include "app/model/ActivityContent.h"
#include "app/sound/SoundManager.h"
#include "app/utils/Misc.h"
#include "app/utils/ResolutionTools.h"
#include "app/utils/global.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace kz {
namespace {

constexpr double degreesPerMark = 30;
// How far the grips are from the middle of the dial, in design units: the minute hand's on the minute marks, beyond
// the numbers, the hour hand's halfway to them.
constexpr double minuteGrip = 210, hourGrip = 64;
// The hint turns a hand two marks on and lets it spring back, a few times over.
constexpr double hintTurn = 2 * degreesPerMark;
constexpr int hintStrokes = 3;
// How long the grandfather waits before he looks up at the clock, and how long he looks at it.
constexpr Seconds glanceWaits = 6s, glanceLasts = 1500ms, eyesTurn = 250ms;
constexpr Seconds fingerComes = 250ms, handTurns = 900ms, fingerRests = 150ms, handSprings = 350ms, fingerGoes = 300ms;
// The grandfather, the person rig, stands at his feet there at that scale.
constexpr Point grandpaFeet{1030, 712};
constexpr double grandpaScale = 1.1;

bool isWithinMinuteHand(const DisplayObject* pressed, const DisplayObject& clock) {
    for (; pressed && pressed != &clock; pressed = pressed->parent()) {
        if (pressed->name == "minuteHand") return true;
    }
    return false;
}

// How far past its mark the hour hand stands, in degrees, with the minute hand at that rotation: none at twelve, a
// whole mark as it comes round to twelve again.
double shareOfHour(double minuteRotation) {
    const double pastTwelve = std::fmod(std::fmod(minuteRotation + 90, 360) + 360, 360);
    return pastTwelve / 360 * degreesPerMark;
}

std::string twoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

std::string TimeCompModel::digitalTime(const Sprite& decor, const std::string& key) {
    const auto* time = decor.child("times").find<TextField>(key);
    if (!time) throw std::invalid_argument("No clock time for " + key);
    return time->text();
}

TimeCompModel::TimeCompModel() : hourNotGuessedYet(ActivityContent::themeWords()) {}

void TimeCompModel::setNewItem() {
    announce(hourNotGuessedYet.draw());
}

TimeCompView::TimeCompView()
    : clock(ui->child("clock")),
      hourHand(clock->child("hourHand")),
      minuteHand(clock->child("minuteHand")),
      alarmClock(ui->child("alarmClock")) {
    startSounds(1, {"good", "drag", "drop", "ring", "metal_hit_short"});
    // On the grandfather's face.
    addMouthForLipSync(mouthOfPerson(grandpaFeet, grandpaScale), grandpaScale);
    alarmClock->visible = level == 1;
    minuteRest = minuteHand->rotation;
    hourShare = shareOfHour(minuteRest);
    hourBase = hourHand->rotation - hourShare;
    alarmClock->on("complete").add(this, [this] { alarmClock->textField("text").visible = true; });
}

int TimeCompView::markOf(double rotation) {
    const auto steps = static_cast<int>(std::lround(std::trunc(rotation) / degreesPerMark));
    const int mark = ((steps + 3) % 12 + 12) % 12;
    return mark == 0 ? 12 : mark;
}

double TimeCompView::hourRotation(int hour, int minuteMark) {
    return (hour - 3) * degreesPerMark + shareOfHour((minuteMark - 3) * degreesPerMark);
}

int TimeCompView::hourMark() const {
    return markOf(std::round(hourBase));
}

std::string TimeCompView::getTimeByHandPosition() const {
    return twoDigits(hourMark()) + ":" + twoDigits(markOf(minuteHand->rotation) * 5 % 60);
}

void TimeCompView::startActivity() {
    clock->handCursor = true;
    clock->on(Event::pointerDown).add(this, [this](const Event& event) { grab(event.target); });
    // The hands of a wall clock are not known to turn: a finger shows it once the countdown is over.
    if (level == 1) glanceNowAndThen();
    if (isPlaying()) return showHowToTurn(hintStrokes);
    turnHintWaits = true;
}

void TimeCompView::glanceNowAndThen() {
    glances.after(glanceWaits, [this] {
        const bool idle = ui->child("character").currentLabel() == "idle";
        if (!isPlaying() || paused || currentHand || readingWaits || !idle || !turnHint.isClosed()) {
            return glanceNowAndThen();
        }
        lookAt(clock->stageBounds());
        glances.after(glanceLasts, [this] {
            // Back at the child, his eyes at rest.
            std::vector<DisplayObject*> eyes;
            Misc::collectShown(*ui, {"gaze"}, eyes);
            for (DisplayObject* gaze : eyes) glances.tween(gaze, eyesTurn).x(0).y(0).ease(Ease::quadOut);
            glanceNowAndThen();
        });
    });
}

void TimeCompView::onCountdownFinished() {
    if (std::exchange(turnHintWaits, false)) showHowToTurn(hintStrokes);
}

void TimeCompView::showHowToTurn(int left) {
    if (turnHint.isClosed()) return;
    if (!finger) {
        finger = global::getMCInterface("FakeFinger");
        finger->name = "dragHint";
        finger->setTouchEnabled(false);
        ui->addChild(finger);
    }
    // The minute hand first and last, the hour hand between; each goes with the finger and springs back.
    const Ref<MovieClip> hand = left == 2 ? hourHand : minuteHand;
    const double grip = hand == minuteHand ? minuteGrip : hourGrip;
    const double from = hand->rotation;
    const auto follow = [this, hand, grip] {
        finger->setPosition(ui->globalToLocal(hand->localToGlobal(ResolutionTools::pos({grip, 0}))));
        keepGlowsUpright();
    };
    finger->gotoAndStop("up");
    follow();
    finger->alpha = 0;
    turnHint.tween(finger, fingerComes).alpha(1).then([this, hand, from, follow, left] {
        finger->gotoAndStop("down");
        turnHint.tween(hand, handTurns)
            .rotation(from + hintTurn)
            .ease(Ease::quadInOut)
            .onUpdate(follow)
            .then([this, hand, from, left] {
                finger->gotoAndStop("up");
                turnHint.tween(hand, handSprings)
                    .delay(fingerRests)
                    .rotation(from)
                    .ease(Ease::backOut)
                    .onUpdate([this] { keepGlowsUpright(); });
                turnHint.tween(finger, fingerGoes).delay(fingerRests).alpha(0).then([this, left] {
                    if (left > 1) return showHowToTurn(left - 1);
                    endTurnHint();
                });
            });
    });
}

void TimeCompView::endTurnHint() {
    if (turnHint.isClosed()) return;
    turnHint.close();
    turnHintWaits = false;
    if (finger) finger->removeFromParent();
    // The hands are back where the child left them.
    minuteHand->rotation = minuteRest;
    hourHand->rotation = hourBase + hourShare;
    keepGlowsUpright();
}

void TimeCompView::updateNewItem(const std::string& key) {
    currentTarget = key;
    currentItemDigital = TimeCompModel::digitalTime(*ui, key);
    sayWord(key);
    showGlows(true);
    if (level > 1) return;
    SoundManager::play("ring", false, 0.5);
    TextField& digits = alarmClock->textField("text");
    digits.visible = false;
    digits.setText(currentItemDigital);
    alarmClock->gotoAndPlay("ring");
}

void TimeCompView::showGlows(bool shown) {
    minuteHand->child("glow").visible = shown;
    hourHand->child("glow").visible = shown;
    keepGlowsUpright();
}

// A glow is round, so turned back against its hand it looks the same at every hour, and is drawn once, then only
// moved, rather than drawn again at each new turn of the hand.
void TimeCompView::keepGlowsUpright() {
    for (MovieClip* hand : {minuteHand.get(), hourHand.get()}) hand->child("glow").rotation = -hand->rotation;
}

void TimeCompView::grab(const DisplayObject* pressed) {
    if (currentHand || paused) return;
    currentHand = isWithinMinuteHand(pressed, *clock) ? minuteHand : hourHand;
    endTurnHint();
    showGlows(false);
    stopValidationTimer();
    stage().on(Event::pointerMove).add(&turning, [this] { turn(); });
    stage().on(Event::pointerUp).add(&turning, [this] { letGo(); });
    SoundManager::play("drag");
    lookAt(clock->stageBounds());
    turn();
}

std::optional<double> TimeCompView::pointerAngle() const {
    const Point offset = clock->pointer();
    // Right on the centre the hand keeps its way.
    if (offset.x == 0 && offset.y == 0) return std::nullopt;
    return std::atan2(offset.y, offset.x) * 180 / std::numbers::pi;
}

void TimeCompView::turn() {
    const auto angle = pointerAngle();
    if (!angle) return;
    currentHand->rotation = *angle;
    if (currentHand == minuteHand) followMinutes(*angle);
}

void TimeCompView::followMinutes(double minuteRotation) {
    hourShare = shareOfHour(minuteRotation);
    hourHand->rotation = hourBase + hourShare;
}

void TimeCompView::letGo() {
    turning.cancelAll();
    const Ref<MovieClip> hand = std::exchange(currentHand, nullptr);
    const double angle = pointerAngle().value_or(hand->rotation);
    if (hand == minuteHand) {
        // Halfway between two marks goes to the later one.
        hand->rotation = std::floor(angle / degreesPerMark + 0.5) * degreesPerMark;
        minuteRest = hand->rotation;
        followMinutes(hand->rotation);
    } else {
        // An hour holds the span from its mark to where the minutes put the hand, and half a mark round it: let go on
        // the mark or where a real clock has the hand, it stands for that hour. Halfway goes to the later one.
        hourBase = std::floor((angle - hourShare / 2) / degreesPerMark + 0.5) * degreesPerMark;
        hand->rotation = hourBase + hourShare;
    }
    SoundManager::play("drop");
    // From a good reading until the next time is said, the clock is not read again.
    if (!currentItemDigital.empty()) startValidationTimer();
}

void TimeCompView::startValidationTimer() {
    readingWaits = true;
    validationTimer.after(validationTime, [this] {
        readingWaits = false;
        readClock();
    });
}

void TimeCompView::readClock() {
    if (!isPlaying()) return;
    MovieClip& character = ui->child("character");
    if (const std::string shown = getTimeByHandPosition(); shown != currentItemDigital) {
        // The cross comes beside the clock, up to the right of its face, where it hides neither the hands that were
        // set, which the child looks back at to see what is wrong, nor a number, nor the grandfather's face.
        const Rect face = clock->child("dial").stageBounds();
        const double size = minuteHand->child("handle").stageBounds().height;
        const double away = (face.width / 2 + 2 * size) * std::numbers::sqrt2 / 2;
        const Point at = face.center() + Point{away, -away};
        onWrongAnswer(Rect{at.x - size / 2, at.y - size / 2, size, size});
        return react(character, "wrongAnswer", "metal_hit_short", personFaceTime);
    }
    currentItemDigital.clear();
    react(character, "goodAnswer", nullptr, personFaceTime);
    // The star comes from the hub of the hands, at the time just set.
    const Rect hub = clock->child("cap").stageBounds();
    onGoodAnswer(hub.grown(hub.width));
    SoundManager::play("good");
    after(3s, [this] { timeFound.dispatch(); });
}

void TimeCompView::stopValidationTimer() {
    readingWaits = false;
    validationTimer.cancelAll();
}

void TimeCompView::pause() {
    ActivityView::pause();
    if (currentHand) letGo();
    resumeValidationTimer = readingWaits;
    stopValidationTimer();
}

void TimeCompView::resume() {
    ActivityView::resume();
    if (std::exchange(resumeValidationTimer, false)) startValidationTimer();
}

void TimeCompView::finish() {
    endTurnHint();
    glances.cancelAll();
    turning.cancelAll();
    currentHand = nullptr;
    stopValidationTimer();
}

TimeCompController::TimeCompController() {
    model->newItem.add(view.get(), &TimeCompView::updateNewItem);
    view->timeFound.add(model.get(), &TimeCompModel::setNewItem);
}

void TimeCompController::startDisplayingItems() {
    model->setNewItem();
    view->startActivity();
}

}  // namespace kz
