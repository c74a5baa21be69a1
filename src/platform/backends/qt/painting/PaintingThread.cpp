#include "platform/backends/qt/painting/PaintingThread.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>
#include <condition_variable>
#include <cstdlib>

namespace kz {

PaintingThread& PaintingThread::instance() {
    // Never destroyed: it stops before Qt's pool does, and may be asked for after that.
    static auto& only = *new PaintingThread;
    return only;
}

void PaintingThread::run(const std::function<void()>& job) {
    PaintingThread& painting = instance();
    if (QThread::currentThread() == painting.thread) return job();
    std::exception_ptr failure;
    {
        const std::scoped_lock lock(painting.giving);
        // A failure of the job started before is kept for whoever waits for that one.
        painting.await();
        painting.begin(job, failure);
        painting.await();
    }
    if (failure) std::rethrow_exception(failure);
}

void PaintingThread::start(std::function<void()> job) {
    PaintingThread& painting = instance();
    const std::scoped_lock lock(painting.giving);
    painting.await();
    if (painting.startedFailure) std::rethrow_exception(std::exchange(painting.startedFailure, nullptr));
    painting.begin(std::move(job), painting.startedFailure);
}

void PaintingThread::finish() {
    PaintingThread& painting = instance();
    const std::scoped_lock lock(painting.giving);
    painting.await();
    if (painting.startedFailure) std::rethrow_exception(std::exchange(painting.startedFailure, nullptr));
}

void PaintingThread::spread(const std::function<void(int)>& work, int count) {
    // Shared with helpers that the pool may start only once all is done, which then find nothing left.
    struct Parts {
        std::atomic<int> next = 0;
        int count = 0;
        const std::function<void(int)>* work = nullptr;
        std::mutex ending;
        std::condition_variable ended;
        int done = 0;
        std::exception_ptr failure;

        void take() {
            for (int part = next++; part < count; part = next++) {
                std::exception_ptr failed;
                try {
                    (*work)(part);
                } catch (...) {
                    failed = std::current_exception();
                }
                const std::scoped_lock lock(ending);
                if (failed && !failure) failure = failed;
                if (++done == count) ended.notify_all();
            }
        }
    };
    auto parts = std::make_shared<Parts>();
    parts->count = count;
    parts->work = &work;
    if (QThreadPool* pool = QThreadPool::globalInstance()) {
        for (int helper = 1; helper < count; ++helper) {
            if (!pool->tryStart([parts] { parts->take(); })) break;
        }
    }
    parts->take();
    std::unique_lock lock(parts->ending);
    parts->ended.wait(lock, [&] { return parts->done == count; });
    if (parts->failure) std::rethrow_exception(parts->failure);
}

void PaintingThread::begin(std::function<void()> next, std::exception_ptr& failure) {
    QThreadPool* pool = QThreadPool::globalInstance();
    if (!running && !pool) {
        // Once Qt has ended, it spreads nothing over a pool either.
        try {
            next();
        } catch (...) {
            failure = std::current_exception();
        }
        return;
    }
    if (!running) {
        // Qt's own work keeps as many threads as it had.
        pool->setMaxThreadCount(pool->maxThreadCount() + 1);
        running = true;
        pool->start([this] {
            thread = QThread::currentThread();
            done.release();
            for (given.acquire(); !quitting; given.acquire()) {
                try {
                    job();
                } catch (...) {
                    *failureOfJob = std::current_exception();
                }
                job = nullptr;
                done.release();
            }
            thread = nullptr;
            done.release();
        });
        done.acquire();
        // Qt's pool waits for its threads as the app or the process ends, whichever comes first.
        qAddPostRoutine([] { instance().stop(); });
        static const bool stopsAtExit = std::atexit([] { instance().stop(); }) == 0;
        static_cast<void>(stopsAtExit);
    }
    job = std::move(next);
    failureOfJob = &failure;
    busy = true;
    given.release();
}

void PaintingThread::await() {
    if (std::exchange(busy, false)) done.acquire();
}

void PaintingThread::stop() {
    const std::scoped_lock lock(giving);
    await();
    if (!running) return;
    running = false;
    quitting = true;
    given.release();
    done.acquire();
    quitting = false;
    if (QThreadPool* pool = QThreadPool::globalInstance()) pool->setMaxThreadCount(pool->maxThreadCount() - 1);
}

}  // namespace kz
