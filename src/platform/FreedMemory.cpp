/*
 * Gives freed memory back to the system, at once or on a single background thread that starts with
 * the first request. Requests collect under one mutex, and those to hand memory back merge into
 * one while the thread is busy.
 */
#include "platform/FreedMemory.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kz {
namespace {

// One thread that hands memory back whenever it is asked to, however often it was asked while it did.
class Returner {
public:
    // Discards still queued are run before the join returns; a mere wish to hand memory back may
    // be dropped.
    ~Returner() {
        {
            const std::scoped_lock lock(guard);
            quitting = true;
        }
        asked.notify_one();
        if (worker.joinable()) worker.join();
    }

    void ask(std::function<void()> discard = {}) {
        {
            const std::scoped_lock lock(guard);
            // Started under the lock, so two first callers cannot both start a thread.
            if (!worker.joinable()) worker = std::thread([this] { run(); });
            if (discard) {
                discards.push_back(std::move(discard));
            } else {
                wanted = true;
            }
        }
        asked.notify_one();
    }

private:
    void run() {
        std::unique_lock lock(guard);
        for (;;) {
            asked.wait(lock, [this] { return wanted || !discards.empty() || quitting; });
            std::vector<std::function<void()>> due = std::exchange(discards, {});
            const bool trim = std::exchange(wanted, false);
            // The callbacks run unlocked, so callers need not wait for them and a callback may
            // itself queue another.
            lock.unlock();
            for (const auto& discard : due) discard();
            // Destroys what the callbacks captured, so that this memory too is free before the
            // trim.
            due.clear();
            if (trim) returnFreedMemory();
            lock.lock();
            if (quitting && discards.empty()) return;
        }
    }

    std::mutex guard;
    std::condition_variable asked;
    std::vector<std::function<void()>> discards;
    bool wanted = false;
    bool quitting = false;
    std::thread worker;
};

Returner& returner() {
    static Returner returner;
    return returner;
}

}  // namespace

void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void returnFreedMemoryAside() {
    returner().ask();
}

void discardAside(std::function<void()> discard) {
    // An empty function must not get through, as ask() would take it for a request to trim.
    if (discard) returner().ask(std::move(discard));
}

}  // namespace kz
