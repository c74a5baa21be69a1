#pragma once

#include <chrono>

namespace kz {

using namespace std::chrono_literals;

// Every duration in the app: 500ms and 1.5s both convert to it.
using Seconds = std::chrono::duration<double>;

inline constexpr int framesPerSecond = 60;

// Cuts the fraction off. NaN gives 0 and values out of range saturate.
int toInt(double value);

// The nearest whole number, halves upward.
int nearest(double value);

}  // namespace kz
