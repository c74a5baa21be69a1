#include "app/activities/time/exp/TimeExpView.h"

#include "app/activities/time/comp/TimeCompController.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"
#include "runtime/text/TextField.h"

namespace kz {
namespace {

using ResolutionTools::pos;
using ResolutionTools::posY;

// Skipped, the clock sinks behind the counter, by more than its height, and the next one comes a moment after.
constexpr Seconds putAway = 600ms;
constexpr double sinks = 420;
constexpr Seconds newClockAfterPutAway = 1s;

}  // namespace

TimeExpView::TimeExpView()
    : character(ui->child("character")),
      // His face is free for the mouth whenever he rests: at the start and after each reaction.
      mouth(*this, character, {.at = {900, 502}}) {
    character.gotoAndPlay("idle");
    startSounds(1, {"clock_away", "happy", "unhappy"});
}

double TimeExpView::getAngleByHour(double hour) {
    if (hour >= 3 && hour <= 9) return (hour - 3) / 6 * 180;
    return (hour - 9) / 6 * 180 - 180;
}

void TimeExpView::present(const std::string& key) {
    disposeKivoBubble();
    activateSoundTool();
    if (currentClock) currentClock->removeFromParent();
    currentClock = getClip("clock");
    currentClock->gotoAndStop(key);
    currentClock->setPosition(pos({520, 208}));
    // Behind the alarm clock, which stands in front of it on the counter.
    ui->addChildAt(currentClock, ui->numChildren() - 1);
    currentTimeDigital = TimeCompModel::digitalTime(*ui, key);
    ui->textField("alarmClock.text").setText(currentTimeDigital);
    // From the moment it stands there, the dial tells the same time as the digits, as a clock would: the hour hand
    // part of the way on to the next hour.
    const int hours = std::stoi(currentTimeDigital.substr(0, 2));
    const int minutes = std::stoi(currentTimeDigital.substr(3, 2));
    hand("hourHand").rotation = getAngleByHour(hours + minutes / 60.0);
    hand("minuteHand").rotation = getAngleByHour(minutes / 5.0);
}

void TimeExpView::celebrate() {
    // His mouth is away until he rests again.
    react(character, "goodAnswer", "happy");
    inactivateSoundTool();
}

void TimeExpView::onWrongAnswer(Rect answered, Seconds delay) {
    ExpView::onWrongAnswer(answered, delay);
    react(character, "wrongAnswer", "unhappy");
}

// Nothing bursts over the clock that the child was looking at: it is only put away, as a clockmaker would.
void TimeExpView::skip() {
    const Ref<MovieClip> skipped = currentClock;
    ui->addChildAt(skipped, ui->indexOf(Ref<DisplayObject>(&ui->get<DisplayObject>("counter"))));
    SoundManager::play("clock_away", false, 0.6);
    tween(skipped, putAway).y(skipped->y + posY(sinks)).ease(Ease::quadIn).then([this, skipped] {
        skipped->visible = false;
        // The digits went with the clock: the alarm clock is blank until the next time comes.
        ui->textField("alarmClock.text").setText("");
        after(newClockAfterPutAway, [this] { needNewItem.dispatch(); });
    });
}

}  // namespace kz
