#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/core/Timer.h"

namespace kz {

// What every game's model shares: the item asked for, the stopwatch, and the timers that repeat, hint at and skip it.
// Whatever a model starts as its own owner ends with the game.
class ActivityModel : public Object {
public:
    ActivityModel();

    // Called once, during the countdown.
    virtual void init() {}
    // Picks and announces the next item.
    virtual void setNewItem() {}

    [[nodiscard]] const std::string& currentItem() const { return item; }
    // Also makes it the word that answers are booked under and, in a listening game, the voice that the mouth follows.
    void setCurrentItem(const std::string& key);

    void startStopWatch();
    void resetSkipTimer();
    // These two do nothing at level 1.
    void resetRepeatTimer();
    void resetKivoBubbleTimer();
    // Stops the three item timers and the item's voice.
    void stopTimers();

    void pause();
    void resume();
    // The first item is dealt during the countdown: its timers wait for play to start, and start with it.
    void awaitPlay() { waitsForPlay = true; }
    void startPlay();
    // The game is over: nothing runs or restarts from now on.
    void superFinish();

    // The seconds left, in two digits.
    Signal<std::string> onStopWatchTick;
    Signal<> onStopWatchEnded;
    // The verdict on a spoken answer.
    Signal<> onGoodAnswer;
    Signal<> onWrongAnswer;
    Signal<std::string> openBubble;
    Signal<> skipItemTimerComplete;
    Signal<std::string> newItem;

    // 1 to 3.
    const int level;

protected:
    // The usual new target of a listening game: full delays for repeat and hint, then `newItem`.
    void announce(const std::string& key);

    [[nodiscard]] bool isPaused() const { return paused; }

    Seconds additionalRepeatDelay = 0s;
    // What waits for the child's turn to end. A pause, an answer or a new item cancels it.
    Owner waitsForSpeech;

private:
    Timer& arm(std::optional<Timer>& timer, Seconds delay, int repeatCount);
    void tickStopWatch();
    void onceTheChildIsQuiet(std::function<void()> call);

    std::string item;
    std::optional<Timer> stopWatch, skipTimer, repeatTimer, kivoBubbleTimer;
    bool paused = false;
    bool waitsForPlay = false;
    bool timerEndPlaying = false;
    bool isGameCompleted = false;
};

}  // namespace kz
