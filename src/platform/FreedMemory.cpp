#include "platform/FreedMemory.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kz {
namespace {

// One thread that hands memory back whenever it is asked to, however often it was asked while it did.
class Returner {
public:
    ~Returner() {
        {
            const std::scoped_lock lock(guard);
            quitting = true;
        }
        asked.notify_one();
        if (worker.joinable()) worker.join();
    }

    void ask() {
        {
            const std::scoped_lock lock(guard);
            if (!worker.joinable()) worker = std::thread([this] { run(); });
            wanted = true;
        }
        asked.notify_one();
    }

private:
    void run() {
        std::unique_lock lock(guard);
        for (;;) {
            asked.wait(lock, [this] { return wanted || quitting; });
            if (quitting) return;
            wanted = false;
            lock.unlock();
            returnFreedMemory();
            lock.lock();
        }
    }

    std::mutex guard;
    std::condition_variable asked;
    bool wanted = false;
    bool quitting = false;
    std::thread worker;
};

}  // namespace

void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void returnFreedMemoryAside() {
    static Returner returner;
    returner.ask();
}

}  // namespace kz
