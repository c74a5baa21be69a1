#pragma once

#include <chrono>

namespace kz {

// The calendar. Time within a run is counted in frames by the runtime.
class Clock {
public:
    virtual ~Clock() = default;

    // Time since 1970, UTC.
    [[nodiscard]] virtual std::chrono::milliseconds unixTime() const = 0;
    // What to add to UTC for the device's local time.
    [[nodiscard]] virtual std::chrono::seconds utcOffset() const = 0;
};

}  // namespace kz
