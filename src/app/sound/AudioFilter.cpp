/*
 * Changes a recorded voice by rewriting its samples, with the filter chosen by potion name. The
 * pitch filters work by length: at an unchanged playback rate, fewer samples sound faster and
 * higher, more samples slower and lower. The robot filter keeps the length and multiplies the
 * samples by a sine wave.
 */
#include "app/sound/AudioFilter.h"

#include <cmath>
#include <numbers>

#include "app/model/kivospace/StoreConstants.h"

namespace kz {
namespace {

using Samples = AudioFilter::Samples;

// The phase step for one sample, about 0.0171 radians, so a full turn takes 367.5 samples.
constexpr double freqShiftDeltaPhase = 2 * std::numbers::pi * 120 / 44100;

void copyPair(const Samples& from, std::size_t first, Samples& to) {
    to.push_back(from[first]);
    to.push_back(from[first + 1]);
}

// Drops pairs of samples at an even rate, until no more than `tail` samples are left.
Samples spedUp(const Samples& recording, double factor, std::size_t tail) {
    // The factor must be above 1. For 1.4 this is 3.5, so one pair in 3.5 is dropped and 5 of 7
    // remain, which is 1 / 1.4.
    const double pairsPerDrop = factor / (factor - 1);
    Samples result;
    result.reserve(recording.size());
    double pairs = 0;
    // The tail must be at least 1, because copyPair also reads the sample after this one.
    for (std::size_t at = 0; at + tail < recording.size(); at += 2) {
        if (++pairs <= pairsPerDrop) {
            copyPair(recording, at, result);
        } else {
            // The fraction is carried over. Starting from 0 each time would drop every fourth pair
            // and give a speed of 1.33 instead of 1.4.
            pairs -= pairsPerDrop;
        }
    }
    return result;
}

}  // namespace

std::unique_ptr<AudioFilter> AudioFilter::getFilter(const std::string& name) {
    if (name == StoreConstants::POTION_HIGH_PITCH) return std::make_unique<HighPitchFilter>();
    if (name == StoreConstants::POTION_LOW_PITCH) return std::make_unique<LowPitchFilter>();
    if (name == StoreConstants::POTION_ROBOT_FILTER) return std::make_unique<RobotFilter>();
    return std::make_unique<KivoFilter>();
}

Samples KivoFilter::applyFilter(const Samples& recording) {
    return spedUp(recording, shiftRange, 1);
}

Samples HighPitchFilter::applyFilter(const Samples& recording) {
    constexpr std::size_t droppedTail = 512;
    return spedUp(recording, shiftRange, droppedTail);
}

Samples LowPitchFilter::applyFilter(const Samples& recording) {
    constexpr std::size_t pairsPerRepeat = 3;
    Samples result;
    result.reserve(recording.size() + recording.size() / pairsPerRepeat);
    for (std::size_t pair = 0; pair < recording.size() / 2; ++pair) {
        copyPair(recording, 2 * pair, result);
        // Pairs 3, 6, 9 and so on are written twice, so 7 pairs become 9. An odd last sample is
        // left out.
        if (pair > 0 && pair % pairsPerRepeat == 0) copyPair(recording, 2 * pair, result);
    }
    return result;
}

Samples RobotFilter::applyFilter(const Samples& recording) {
    Samples result = recording;
    for (float& sample : result) {
        // The phase is a member, so a second call on the same filter continues the wave where the
        // first one ended.
        freqShiftPhase += freqShiftDeltaPhase;
        sample *= static_cast<float>(std::sin(freqShiftPhase));
    }
    return result;
}

}  // namespace kz
