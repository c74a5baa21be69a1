/*
 * Keeps a settable time and offset from UTC for code that asks the date, and moves the time by
 * whatever step advance is given.
 */
#pragma once

#include "platform/Clock.h"

namespace kz {

// A calendar that moves only when it is told to.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(std::chrono::milliseconds start) : time(start) {}

    [[nodiscard]] std::chrono::milliseconds unixTime() const override {
        return std::chrono::round<std::chrono::milliseconds>(time);
    }
    [[nodiscard]] std::chrono::seconds utcOffset() const override { return offset; }

    void setUnixTime(std::chrono::milliseconds now) { time = now; }
    void setUtcOffset(std::chrono::seconds local) { offset = local; }
    void advance(std::chrono::duration<double> by) { time += std::chrono::round<std::chrono::nanoseconds>(by); }

private:
    // Finer than the milliseconds given out, so that rounding does not add up: sixty steps of 1/60
    // s make one second, where steps rounded to 17 ms would make 1020 ms.
    std::chrono::nanoseconds time;
    std::chrono::seconds offset{};
};

}  // namespace kz
