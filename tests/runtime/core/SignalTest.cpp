/*
 * Checks how a signal calls its listeners while they come, go or destroy things in the middle of a
 * dispatch. The listeners append to one string, so a single comparison shows both which calls came
 * and in what order.
 */
#include "runtime/core/Signal.h"

#include <gtest/gtest.h>

#include "runtime/core/Runtime.h"

namespace kz {
namespace {

struct Listener : Object {
    explicit Listener(std::string& heard) : heard(heard) {}
    // The mark in the log shows when the object dies, not just that it does.
    ~Listener() override { heard += "~"; }
    void hear(int number) { heard += std::to_string(number); }
    std::string& heard;
};

struct SignalTest : testing::Test {
    std::string heard;
    Runtime runtime{{}};
    Owner owner;
    Signal<int> signal;
};

// The first dispatch gives "a1", not "a11", as the second add of the same method counts for
// nothing. One remove is then enough, and the second dispatch gives only "a".
TEST_F(SignalTest, CallsInOrderAndCountsAMethodOnce) {
    const auto listener = make<Listener>(heard);
    signal.add(&owner, [&] { heard += "a"; });
    signal.add(listener.get(), &Listener::hear);
    signal.add(listener.get(), &Listener::hear);
    signal.dispatch(1);
    signal.remove(listener.get(), &Listener::hear);
    signal.dispatch(2);
    EXPECT_EQ(heard, "a1a");
}

// The one-shot listener is taken off before it is called, or its own dispatch would call it again
// without end. The inner dispatch logs "2", then comes "once", and the outer one goes on to "1".
TEST_F(SignalTest, OneShotListenerIsGoneWhenItDispatchesAgain) {
    signal.addOnce(&owner, [&](int number) {
        signal.dispatch(number + 1);
        heard += "once";
    });
    signal.add(&owner, [&](int number) { heard += std::to_string(number); });
    signal.dispatch(1);
    EXPECT_EQ(heard, "2once1");
}

TEST_F(SignalTest, SurvivesBeingEditedOrDestroyedWhileDispatching) {
    auto doomed = std::make_unique<Signal<>>();
    Owner cancelled;
    doomed->add(&owner, [&] {
        cancelled.cancelAll();
        doomed->add(&owner, [&] { heard += "added"; });
    });
    doomed->add(&cancelled, [&] { heard += "cancelled"; });
    // The callback destroys the signal that holds it and then reads its own captured string, so
    // the running callback must outlive the signal. "late" must not follow.
    doomed->add(&owner, [&, kept = std::string(40, 'k')] {
        doomed.reset();
        heard += kept.substr(39);
    });
    doomed->add(&owner, [&] { heard += "late"; });
    doomed->dispatch();
    EXPECT_EQ(heard, "k");
}

TEST_F(SignalTest, ObjectDroppedInItsOwnCallbackLastsUntilTheFrameEnds) {
    auto listener = make<Listener>(heard);
    // The test gives up its reference here, yet the next line still calls the object. Its "~"
    // comes by the end of the step, and the second dispatch finds no listener.
    signal.add(listener.get(), [&, self = listener.get()] {
        listener = nullptr;
        self->hear(7);
    });
    signal.dispatch(0);
    runtime.step();
    signal.dispatch(0);
    EXPECT_EQ(heard, "7~");
}

TEST_F(SignalTest, ClosedOwnerStartsNothing) {
    auto guarded = owner.guard([&] { heard += "guarded"; });
    owner.close();
    signal.add(&owner, [&] { heard += "listener"; });
    owner.later([&] { heard += "timer"; });
    signal.dispatch(0);
    guarded();
    runtime.step();
    EXPECT_EQ(heard, "");
}

}  // namespace
}  // namespace kz
