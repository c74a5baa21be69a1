#include "platform/backends/qt/painting/PaintingThread.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>
#include <cstdlib>

namespace kz {

PaintingThread& PaintingThread::instance() {
    // Qt's pool outlives statics, so this is never destroyed; it stops before Qt's pool does.
    static auto& only = *new PaintingThread;
    return only;
}

void PaintingThread::run(const std::function<void()>& job) {
    PaintingThread& painting = instance();
    if (QThread::currentThread() == painting.thread) return job();
    const std::scoped_lock lock(painting.giving);
    painting.begin(job);
    painting.await();
}

void PaintingThread::start(std::function<void()> job) {
    PaintingThread& painting = instance();
    const std::scoped_lock lock(painting.giving);
    painting.await();
    painting.begin(std::move(job));
}

void PaintingThread::finish() {
    PaintingThread& painting = instance();
    const std::scoped_lock lock(painting.giving);
    painting.await();
}

void PaintingThread::begin(std::function<void()> next) {
    if (busy) await();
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
            for (;;) {
                given.acquire();
                if (quitting) break;
                try {
                    job();
                } catch (...) {
                    failure = std::current_exception();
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
    busy = true;
    given.release();
}

void PaintingThread::await() {
    if (std::exchange(busy, false)) done.acquire();
    if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
}

void PaintingThread::stop() {
    const std::scoped_lock lock(giving);
    try {
        await();
    } catch (...) {
        // Nobody is left to be told.
    }
    if (!running) return;
    running = false;
    quitting = true;
    given.release();
    done.acquire();
    quitting = false;
    if (QThreadPool* pool = QThreadPool::globalInstance()) pool->setMaxThreadCount(pool->maxThreadCount() - 1);
}

}  // namespace kz
