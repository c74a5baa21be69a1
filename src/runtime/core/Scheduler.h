#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "runtime/core/Link.h"
#include "runtime/core/Numbers.h"

namespace kz {

// Runs what is due, in order of deadline and then of creation. Timers and tweens stand on it.
class Scheduler {
public:
    // Stays scheduled until it is cut, so `fire` either cuts it or moves `due` on.
    struct Task : Link {
        Seconds due{};
        virtual void fire() = 0;
    };

    // The shortest wait. A chain of zero delays would otherwise never let its frame end.
    static constexpr Seconds shortestDelay = 1ms;

    void add(std::shared_ptr<Task> task);
    std::shared_ptr<Link> callAfter(Seconds delay, std::function<void()> call);
    void runUntil(Seconds time);

    // What new delays count from: the frame's time, or inside a task its deadline, so that chains do not drift.
    [[nodiscard]] Seconds origin() const { return current; }
    void setOrigin(Seconds time) { current = time; }

private:
    std::vector<std::shared_ptr<Task>> tasks;
    Seconds current{};
};

}  // namespace kz
