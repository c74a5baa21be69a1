#include <gmock/gmock.h>

#include <QThread>
#include <QThreadPool>
#include <stdexcept>

#include "platform/backends/qt/painting/PaintingThread.h"

namespace kz {
namespace {

TEST(PaintingThreadTest, JobsRunInTurnOnOneThreadOfQtsPool) {
    // Run after another test in the same process, as CTest never does.
    if (!QThreadPool::globalInstance()) GTEST_SKIP() << "Qt's pool ends with the first app";
    std::vector<std::string> done;
    std::vector<QThread*> threads;
    const auto job = [&](const std::string& name) {
        return [&, name] {
            // Time for a caller that did not wait to go wrong.
            QThread::msleep(20);
            done.push_back(name);
            threads.push_back(QThread::currentThread());
        };
    };
    PaintingThread::start(job("first"));
    PaintingThread::start(job("second"));
    PaintingThread::run([&] {
        job("third")();
        // A job may paint through a painter that asks for the thread again.
        PaintingThread::run(job("inside the third"));
    });
    EXPECT_THAT(done, testing::ElementsAre("first", "second", "third", "inside the third"));
    EXPECT_THAT(threads, testing::Each(threads.front()));
    EXPECT_NE(threads.front(), QThread::currentThread());
    EXPECT_TRUE(QThreadPool::globalInstance()->contains(threads.front()));
}

TEST(PaintingThreadTest, WhatAJobThrowsReachesWhoeverWaitsForItOnce) {
    EXPECT_THROW(PaintingThread::run([] { throw std::runtime_error("damaged"); }), std::runtime_error);

    PaintingThread::start([] { throw std::runtime_error("damaged"); });
    // Another painting in between is not to blame.
    EXPECT_NO_THROW(PaintingThread::run([] {}));
    EXPECT_THROW(PaintingThread::finish(), std::runtime_error);
    EXPECT_NO_THROW(PaintingThread::finish());

    // The next job is not the one to be blamed.
    PaintingThread::start([] { throw std::runtime_error("damaged"); });
    bool ran = false;
    EXPECT_THROW(PaintingThread::start([&] { ran = true; }), std::runtime_error);
    EXPECT_NO_THROW(PaintingThread::finish());
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace kz
