#include "runtime/core/Timer.h"

#include "runtime/core/Runtime.h"
#include "runtime/core/Scheduler.h"

namespace kz {

void Timer::start() {
    if (!isRunning()) pending = Runtime::current().scheduler().callAfter(period, [this] { tick(); });
}

void Timer::stop() {
    if (const auto link = std::exchange(pending, nullptr)) link->cut();
}

void Timer::reset() {
    stop();
    count = 0;
}

void Timer::restart() {
    reset();
    start();
}

void Timer::setDelay(Seconds delay) {
    period = delay;
    if (!isRunning()) return;
    stop();
    start();
}

void Timer::tick() {
    ++count;
    if (repeatCount == 0 || count < repeatCount) {
        start();
        return ticked.dispatch();
    }
    // A listener of the last tick may destroy this timer.
    auto complete = lifetime.guard([this] {
        if (count >= repeatCount && !isRunning()) completed.dispatch();
    });
    ticked.dispatch();
    complete();
}

}  // namespace kz
