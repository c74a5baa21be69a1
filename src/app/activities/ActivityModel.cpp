/*
 * Keeps the item asked for and runs a stopwatch for the game beside three timers for the item,
 * which repeat it, hint at it or skip it. arm() makes each of them and starts it unless the game
 * is paused, waiting for play or completed; otherwise resume() or startPlay() can start it later.
 * A hint or skip that falls due while speech recognition is active is held in `waitsForSpeech`
 * until recognition ends.
 */
#include "app/activities/ActivityModel.h"

#include <utility>

#include "app/controller/KivoSREngineManager.h"
#include "app/model/account/AccountManager.h"
#include "app/model/constants/ActivityType.h"
#include "app/model/constants/Constants.h"
#include "app/sound/SoundManager.h"

namespace kz {
namespace {

constexpr int lastSeconds = 5;

}  // namespace

ActivityModel::ActivityModel() : level(AccountManager::currentActivityLevel) {}

void ActivityModel::setCurrentItem(const std::string& key) {
    AccountManager::setCurrentWord(key);
    item = key;
    waitsForSpeech.cancelAll();
    if (AccountManager::currentActivityType == ActivityType::comprehension && !key.empty()) {
        SoundManager::startComputingSound("activity-" + key);
    }
}

void ActivityModel::announce(const std::string& key) {
    resetRepeatTimer();
    resetKivoBubbleTimer();
    setCurrentItem(key);
    newItem.dispatch(key);
}

Timer& ActivityModel::arm(std::optional<Timer>& timer, Seconds delay, int repeatCount) {
    // Replaces the old timer with its listeners, so the delay starts over in full and callers must
    // add theirs anew.
    timer.emplace(delay, repeatCount);
    if (!paused && !waitsForPlay && !isGameCompleted) timer->start();
    return *timer;
}

void ActivityModel::startStopWatch() {
    arm(stopWatch, 1s, Constants::ACTIVITY_DURATION).ticked.add(this, &ActivityModel::tickStopWatch);
    stopWatch->completed.add(this, [this] { onStopWatchEnded.dispatch(); });
}

void ActivityModel::tickStopWatch() {
    const int remaining = stopWatch->repeatCount - stopWatch->currentCount();
    // The flag is set only once the time is short, so the sound plays a single time. With a repeat
    // count of 60, the 55th tick leaves 5 and plays it; the 53rd leaves 7, shown as "07".
    if (remaining <= lastSeconds && !std::exchange(timerEndPlaying, true))
        SoundManager::play(SoundManager::timerEndSound);
    onStopWatchTick.dispatch((remaining < 10 ? "0" : "") + std::to_string(remaining));
}

void ActivityModel::resetSkipTimer() {
    arm(skipTimer, Constants::DELAY_BEFORE_SKIPPING_ITEM, 1).completed.add(this, [this] {
        onceTheChildIsQuiet([this] { skipItemTimerComplete.dispatch(); });
    });
}

void ActivityModel::resetRepeatTimer() {
    if (level == 1) return;
    // The listener reads `item` at each tick, so announce() may arm this before it sets the new
    // key.
    arm(repeatTimer, Constants::DELAY_BEFORE_REPEATING_ITEM + additionalRepeatDelay, 0).ticked.add(this, [this] {
        SoundManager::play("activity-" + item);
    });
}

void ActivityModel::resetKivoBubbleTimer() {
    if (level == 1) return;
    arm(kivoBubbleTimer, Constants::DELAY_BEFORE_KIVO_BUBBLE, 1).completed.add(this, [this] {
        onceTheChildIsQuiet([this] { openBubble.dispatch(item); });
    });
}

void ActivityModel::onceTheChildIsQuiet(std::function<void()> call) {
    if (!KivoSREngineManager::SRisActive) return call();
    KivoSREngineManager::SRIsNowInactive.addOnce(&waitsForSpeech, std::move(call));
}

void ActivityModel::stopTimers() {
    // Checked before the timers are dropped below, as the repeat timer's presence decides whether
    // the voice is stopped.
    if (repeatTimer) SoundManager::stop("activity-" + item);
    // Dropped, not only stopped: a pause and resume must not bring back the timers of an answered item.
    for (auto* timer : {&kivoBubbleTimer, &skipTimer, &repeatTimer}) timer->reset();
    waitsForSpeech.cancelAll();
}

void ActivityModel::pause() {
    paused = true;
    // The timer that was waiting starts again on resume.
    waitsForSpeech.cancelAll();
    for (auto* timer : {&stopWatch, &kivoBubbleTimer, &skipTimer, &repeatTimer}) {
        if (*timer) (*timer)->stop();
    }
}

void ActivityModel::resume() {
    if (isGameCompleted) return;
    paused = false;
    // Still in the countdown: only the pause is lifted, and startPlay() starts the timers.
    if (waitsForPlay) return;
    for (auto* timer : {&stopWatch, &kivoBubbleTimer, &skipTimer, &repeatTimer}) {
        if (*timer) (*timer)->start();
    }
}

void ActivityModel::startPlay() {
    // The wait ends even when paused, so that the later resume() gets past its own check and
    // starts the timers.
    if (!std::exchange(waitsForPlay, false) || paused) return;
    for (auto* timer : {&kivoBubbleTimer, &skipTimer, &repeatTimer}) {
        if (*timer) (*timer)->start();
    }
}

void ActivityModel::superFinish() {
    // Set first, so that neither arm() nor resume() can start a timer again.
    isGameCompleted = true;
    stopTimers();
    pause();
    close();
}

}  // namespace kz
