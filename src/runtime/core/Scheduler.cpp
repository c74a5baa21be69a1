#include "runtime/core/Scheduler.h"

#include <algorithm>

#include "runtime/core/Runtime.h"

namespace kz {
namespace {

// Deadlines are sums of fractions; those closer together than this are the same moment.
constexpr Seconds tolerance = 1us;

struct CallTask : Scheduler::Task {
    std::function<void()> call;

    void fire() override {
        const auto callNow = std::move(call);
        cut();
        callNow();
    }
    void release() override { call = nullptr; }
};

}  // namespace

void Scheduler::add(std::shared_ptr<Task> task) {
    tasks.push_back(std::move(task));
}

std::shared_ptr<Link> Scheduler::callAfter(Seconds delay, std::function<void()> call) {
    const auto task = std::make_shared<CallTask>();
    task->due = current + std::max(shortestDelay, delay);
    task->call = std::move(call);
    add(task);
    return task;
}

void Scheduler::runUntil(Seconds time) {
    for (;;) {
        std::shared_ptr<Task> next;
        for (const auto& task : tasks) {
            if (task->isCut() || task->due > time + tolerance) continue;
            if (!next || task->due < next->due - tolerance) next = task;
        }
        if (!next) break;
        current = next->due;
        Runtime::current().guarded([&] { next->fire(); });
    }
    current = time;
    std::erase_if(tasks, [](const auto& task) { return task->isCut(); });
}

}  // namespace kz
