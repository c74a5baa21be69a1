#pragma once

#include <span>
#include <vector>

namespace kz::Features {

constexpr int rate = 16000;
constexpr int bands = 40;

// What the phoneme network hears: per 10 ms of 16 kHz sound, the logarithm of its energy in 40 bands spaced as the ear
// spaces pitches, less the mean of each band over the sound, so that the microphone's colour drops out. Frame after
// frame, `bands` values each. The training script computes them in the same way.
// With `warp` other than 1, the bands are laid that many times higher.
std::vector<float> logMel(std::span<const float> samples, double warp = 1);

}  // namespace kz::Features
