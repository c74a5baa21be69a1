#pragma once

#include <cmath>
#include <vector>

// Mono sound in memory, and what is done to every sound before it is encoded.
namespace kz::audio {

inline constexpr int sampleRate = 44100;

using Samples = std::vector<float>;

inline std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

// Lengthens `sound` where need be.
void mixInto(Samples& sound, const Samples& layer, std::size_t start, double gain = 1);
// Weakens the depths that a phone cannot play, which would otherwise count as loudness and take the headroom.
void thinBass(Samples& sound);
// Cuts the silence at both ends.
void trim(Samples& sound);
// Adds what rings on after `length` to the beginning, so that the end runs into the start.
void closeLoop(Samples& sound, std::size_t length);
// In decibels below full scale, leaving out the pauses.
double loudnessOf(const Samples& sound);
// What brings a layer of any kind to one loudness, so that volumes mean the same for all. Throws for silence.
double layerGain(const Samples& layer);
// Peaks that would not fit are rounded off. Throws for silence.
void setLoudness(Samples& sound, double decibels);

}  // namespace kz::audio
