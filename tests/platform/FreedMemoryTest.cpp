/*
 * Has a deleter report its thread through a promise, to check that an object discarded aside is
 * freed off the calling thread.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "platform/FreedMemory.h"

namespace kz {
namespace {

TEST(FreedMemoryTest, WhatIsDiscardedAsideIsLetGoOfOnAnotherThreadSoon) {
    std::promise<std::thread::id> freedOn;
    auto held = std::shared_ptr<int>(new int(1), [&](const int* value) {
        delete value;
        freedOn.set_value(std::this_thread::get_id());
    });
    std::future<std::thread::id> freed = freedOn.get_future();
    // The move leaves no reference here, so reset() is what runs the deleter.
    discardAside([held = std::move(held)]() mutable { held.reset(); });
    returnFreedMemoryAside();
    // A timeout ends the test here, as get() would block without limit.
    ASSERT_EQ(freed.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_NE(freed.get(), std::this_thread::get_id());
}

}  // namespace
}  // namespace kz
