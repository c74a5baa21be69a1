/*
 * Mixes, filters, cuts, loops and levels sounds held as float samples, changing them in place.
 * loudnessOf measures, layerGain turns the measure into a factor, and setLoudness applies it.
 * Whatever alters level or length belongs before setLoudness, whose gain fits the sound as it is
 * at that moment.
 */
#include "pack/audio/Samples.h"

#include <algorithm>
#include <numbers>
#include <numeric>
#include <stdexcept>

namespace kz::audio {
namespace {

constexpr double bassHertz = 160;
constexpr double silenceBelowPeak = 0.005;
constexpr double marginSeconds = 0.02;
constexpr double blockSeconds = 0.05;
// A block this much weaker than the strongest one is a pause.
constexpr double pausePowerRatio = 0.01;
// The ceiling leaves room for the overshoot of MP3 decoding.
constexpr double knee = 0.55;
constexpr double ceiling = 0.8;

double limited(double value) {
    const double excess = std::abs(value) - knee;
    if (excess <= 0) return value;
    return std::copysign(knee + (ceiling - knee) * std::tanh(excess / (ceiling - knee)), value);
}

}  // namespace

void mixInto(Samples& sound, const Samples& layer, std::size_t start, double gain) {
    sound.resize(std::max(sound.size(), start + layer.size()));
    for (std::size_t i = 0; i < layer.size(); ++i) sound[start + i] += static_cast<float>(layer[i] * gain);
}

void thinBass(Samples& sound) {
    // The share of the gap to the input that `bass` closes with each sample, here about 0.0225.
    // Subtracting this slow follower leaves the higher tones.
    const double pace = 1 - std::exp(-2 * std::numbers::pi * bassHertz / sampleRate);
    double bass = 0;
    for (float& value : sound) {
        bass += (value - bass) * pace;
        value -= static_cast<float>(bass);
    }
}

void trim(Samples& sound) {
    float peak = 0;
    for (const float value : sound) peak = std::max(peak, std::abs(value));
    // Silence keeps its length, as nothing in it would count as audible.
    if (peak == 0) return;

    const auto isAudible = [&](float value) { return std::abs(value) > peak * silenceBelowPeak; };
    const auto margin = static_cast<std::ptrdiff_t>(samplesIn(marginSeconds));
    const auto before = std::ranges::find_if(sound, isAudible) - sound.begin();
    const auto after = std::find_if(sound.rbegin(), sound.rend(), isAudible) - sound.rbegin();
    const auto lead = std::min(before, margin);
    // Up to 0.02 s of the quiet, 882 samples, stays at each end.
    sound = Samples(sound.begin() + (before - lead), sound.end() - (after - std::min(after, margin)));

    const auto fade = [](auto sample, std::ptrdiff_t count) {
        for (std::ptrdiff_t i = 0; i < count; ++i) sample[i] *= static_cast<float>(i) / static_cast<float>(count);
    };
    // Fading in over the quiet lead alone leaves a sharp attack whole, while the fade-out takes
    // the full margin even if the sound is still ringing.
    fade(sound.begin(), lead);
    fade(sound.rbegin(), std::min(margin, std::ssize(sound)));
}

void closeLoop(Samples& sound, std::size_t length) {
    // The remainder wraps a long tail as often as needed: with a length of 100, sample 230 is
    // added to sample 30.
    for (std::size_t i = length; i < sound.size(); ++i) sound[i % length] += sound[i];
    sound.resize(length);

    // The encoder takes silence to lie beyond both ends, so the seam is moved to where that is most nearly true.
    const auto heightAt = [&](std::size_t i) { return std::abs(sound[i - 1]) + std::abs(sound[i]); };
    std::size_t seam = length - 1;
    // Looks through the last 882 samples and the one before them, so the loop must be longer than
    // that.
    for (std::size_t i = length - samplesIn(marginSeconds); i < length; ++i) {
        if (heightAt(i) < heightAt(seam)) seam = i;
    }
    std::rotate(sound.begin(), sound.begin() + static_cast<std::ptrdiff_t>(seam), sound.end());
}

double loudnessOf(const Samples& sound) {
    const std::size_t block = samplesIn(blockSeconds);
    // The extra block takes the samples left over and keeps the list from being empty.
    std::vector<double> powers(sound.size() / block + 1);
    for (std::size_t i = 0; i < sound.size(); ++i) powers[i / block] += double{sound[i]} * sound[i] / block;

    // In silence the gate is 0, no block is dropped and the logarithm gives minus infinity, which
    // layerGain checks for.
    const double gate = std::ranges::max(powers) * pausePowerRatio;
    std::erase_if(powers, [&](double power) { return power < gate; });
    return 10 * std::log10(std::accumulate(powers.begin(), powers.end(), 0.0) / powers.size());
}

double layerGain(const Samples& layer) {
    const double loudness = loudnessOf(layer);
    if (!std::isfinite(loudness)) throw std::runtime_error("the sound is silent");
    // A layer at -20 dB gets a gain of 10, which brings it to 0 dB.
    return std::pow(10, -loudness / 20);
}

void setLoudness(Samples& sound, double decibels) {
    const double gain = layerGain(sound) * std::pow(10, decibels / 20);
    for (float& value : sound) value = static_cast<float>(limited(value * gain));
}

}  // namespace kz::audio
