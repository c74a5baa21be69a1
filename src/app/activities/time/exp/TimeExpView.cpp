#include "app/activities/time/exp/TimeExpView.h"

#include "app/activities/time/comp/TimeCompController.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"
#include "runtime/core/Runtime.h"
#include "runtime/text/TextField.h"

namespace kz {
namespace {

using ResolutionTools::pos;

// Each frame, in degrees: the minute hand races on, the hour hand creeps back. The hands move on every other frame
// by twice as much, which looks the same and paints the dial half as often, so a window at rest stays cheap.
constexpr double minuteSpin = 25;
constexpr double hourSpin = -5;
constexpr int framesPerTurn = 2;
constexpr Seconds newClockAfterExplosion = 1s;

}  // namespace

TimeExpView::TimeExpView()
    : character(ui->child("character")),
      // His face is free for the mouth whenever he rests: at the start and after each reaction.
      mouth(*this, character, {.at = {900, 502}}) {
    character.gotoAndPlay("idle");
    startSounds(1, {"clock_explosion", "happy", "unhappy"});
    Runtime::current().enterFrame.add(this, [this] {
        if (!spinning || Runtime::current().frameNumber() % framesPerTurn != 0) return;
        hand("minuteHand").rotation += minuteSpin * framesPerTurn;
        hand("hourHand").rotation += hourSpin * framesPerTurn;
    });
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
    currentTimeDigital = TimeCompModel::digitalTime(key);
    ui->textField("alarmClock.text").setText(currentTimeDigital);
    spinning = true;
}

void TimeExpView::celebrate() {
    character.gotoAndPlay("goodAnswer");
    SoundManager::play("happy");
    // Until he rests again.
    hideMouth();
    spinning = false;
    const int hours = std::stoi(currentTimeDigital.substr(0, 2));
    const int minutes = std::stoi(currentTimeDigital.substr(3, 2));
    hand("hourHand").rotation = getAngleByHour(hours);
    hand("minuteHand").rotation = getAngleByHour(minutes / 5.0);
    inactivateSoundTool();
}

void TimeExpView::onWrongAnswer(Rect answered, Seconds delay) {
    ExpView::onWrongAnswer(answered, delay);
    character.gotoAndPlay("wrongAnswer");
    SoundManager::play("unhappy");
    hideMouth();
}

void TimeExpView::skip() {
    lastActiveExplosion = getClip("explosion");
    lastActiveExplosion->setPosition(hand("hourHand").parent()->position());
    currentClock->addChild(lastActiveExplosion);
    SoundManager::play("clock_explosion");
    lastActiveExplosion->on("complete").addOnce(this, [this, exploded = currentClock] {
        exploded->visible = false;
        after(newClockAfterExplosion, [this] { needNewItem.dispatch(); });
    });
}

}  // namespace kz
