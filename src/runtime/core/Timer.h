#pragma once

#include "runtime/core/Signal.h"

namespace kz {

// Ticks every `delay`, `repeatCount` times or without end. Keep it as a member: it stops when it is destroyed.
class Timer {
public:
    explicit Timer(Seconds delay = 1s, int repeatCount = 0) : repeatCount(repeatCount), period(delay) {}
    ~Timer() { stop(); }

    // Waits a full period; does nothing while running. A timer whose count is reached gives one more tick.
    void start();
    // Keeps the count.
    void stop();
    // Stops and sets the count to 0.
    void reset();
    void restart();

    [[nodiscard]] bool isRunning() const { return pending && !pending->isCut(); }
    [[nodiscard]] int currentCount() const { return count; }
    [[nodiscard]] Seconds delay() const { return period; }
    // A running timer starts a new period.
    void setDelay(Seconds delay);

    int repeatCount;
    Signal<> ticked;
    // After the last tick, unless a listener of that tick has reset or restarted the timer.
    Signal<> completed;

private:
    void tick();

    Seconds period;
    int count = 0;
    std::shared_ptr<Link> pending;
    Owner lifetime;
};

}  // namespace kz
