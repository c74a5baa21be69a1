#pragma once

#include <gtest/gtest.h>

#include "platform/headless/HeadlessPlatform.h"
#include "runtime/display/Stage.h"
#include "support/Frames.h"
#include "support/TestSeed.h"

namespace kz {

// A test on the headless platform, without the app. It is also the owner of what the test starts.
class RuntimeTest : public testing::Test, public Owner {
public:
    ~RuntimeTest() override { close(); }

protected:
    explicit RuntimeTest(const HeadlessOptions& options = {}) : machine(withTestSeed(options)) {}

    void tap(Point at) {
        machine.window().tap(at);
        runFrames(1);
    }

    // Presses, moves in a straight line for this many frames, and lets go.
    void drag(Point from, Point to, int frames = 10) {
        machine.window().press(from);
        for (int frame = 1; frame <= frames; ++frame) {
            machine.window().move(from + (to - from) * (1.0 * frame / frames));
            runFrames(1);
        }
        machine.window().release(to);
        runFrames(1);
    }

    void type(std::string_view text) {
        machine.window().type(text);
        runFrames(1);
    }

    void pressKey(Key key, bool shift = false) {
        machine.window().pressKey(key, shift);
        runFrames(1);
    }

    HeadlessPlatform machine;
};

}  // namespace kz
