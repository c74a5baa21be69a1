#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <semaphore>

class QThread;

namespace kz {

// The one thread that paints, a lasting member of Qt's pool: from any other thread, Qt spreads each image over its
// pool, which costs several times the work that it saves. Jobs run one at a time, in the order given; a job may spread
// large work of its own over the pool.
class PaintingThread {
public:
    // Runs `job` and waits for it, passing on what it throws. On the painting thread itself it runs at once.
    static void run(const std::function<void()>& job);
    // Waits for the job started before, then starts `job` without waiting for it. If the one before threw, this passes
    // that on and starts nothing.
    static void start(std::function<void()> job);
    // Waits for the job started last, and passes on what it threw. Neither this nor `start` may be called from a job.
    static void finish();
    // Runs `work` for each part from 0 to `count`, spread over Qt's pool, and waits for all of them, passing on the
    // first failure. The calling thread takes parts too, so this ends even when the pool has no thread to spare.
    static void spread(const std::function<void(int)>& work, int count);

private:
    PaintingThread() = default;
    static PaintingThread& instance();
    // Once no job is running. What `job` throws goes to `failure`.
    void begin(std::function<void()> next, std::exception_ptr& failure);
    void await();
    void stop();

    // Held by whoever gives or awaits a job.
    std::mutex giving;
    bool running = false;
    bool busy = false;
    bool quitting = false;
    std::atomic<QThread*> thread = nullptr;
    std::function<void()> job;
    std::exception_ptr* failureOfJob = nullptr;
    // Of the job started last.
    std::exception_ptr startedFailure;
    std::binary_semaphore given{0};
    std::binary_semaphore done{0};
};

}  // namespace kz
