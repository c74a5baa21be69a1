/*
 * Runs the voice filters on a ramp in which each sample's value is its index, so the output tells
 * which input samples were kept, repeated or dropped. Other cases cover the output length for
 * short input and the tone of the robot filter.
 */
#include "app/sound/AudioFilter.h"

#include <gtest/gtest.h>

#include <numeric>

namespace kz {
namespace {

using Samples = AudioFilter::Samples;

// Each sample holds its own index.
Samples filtered(const char* potion, std::size_t samples) {
    Samples ramp(samples);
    std::iota(ramp.begin(), ramp.end(), 0.0F);
    return AudioFilter::getFilter(potion)->applyFilter(ramp);
}

TEST(AudioFilterTest, MovesWholePairs) {
    const std::pair<const char*, std::vector<int>> pairsKept[] = {
        {"noPotion", {0, 1, 2, 4, 5, 6, 8, 9, 11, 12, 13}},
        {"potionSpaceFilter", {0, 1, 2, 4}},
        {"potionHighPitch", {0, 1, 3, 5, 6, 8, 10, 11}},
        {"potionLowPitch", {0, 1, 2, 3, 3, 4, 5, 6, 6, 7, 8, 9, 9}},
    };
    for (const auto& [potion, pairs] : pairsKept) {
        const Samples result = filtered(potion, 1000);
        // Samples travel in twos: for potionHighPitch, i = 5 looks up pairs[2] = 3 and expects
        // sample 2 * 3 + 1 = 7.
        for (std::size_t i = 0; i < 2 * pairs.size(); ++i)
            EXPECT_EQ(result.at(i), 2 * pairs[i / 2] + static_cast<int>(i % 2)) << potion;
    }
}

TEST(AudioFilterTest, StopsAtTheEndOfShortRecordings) {
    const std::tuple<const char*, std::size_t, std::size_t> lengths[] = {
        {"noPotion", 0, 0},          {"noPotion", 3, 2},           {"noPotion", 200, 144},
        {"potionLowPitch", 3, 2},    {"potionLowPitch", 200, 266}, {"potionHighPitch", 512, 0},
        {"potionHighPitch", 513, 2}, {"potionRobotFilter", 3, 3},
    };
    for (const auto& [potion, in, out] : lengths) EXPECT_EQ(filtered(potion, in).size(), out) << potion << " " << in;
}

TEST(AudioFilterTest, TheRobotHumsAt120Hertz) {
    const Samples second = AudioFilter::getFilter("potionRobotFilter")->applyFilter(Samples(44000, 1));
    EXPECT_NEAR(second[0], 0.0170963, 1e-6);
    int crossings = 0;
    // At 44100 samples a second a 120 Hz sine changes sign every 183.75 samples, so 44000 samples
    // hold 239 changes. The first sample, sin(2π * 120 / 44100), is already one step past zero.
    for (std::size_t i = 1; i < second.size(); ++i) crossings += (second[i] < 0) != (second[i - 1] < 0);
    EXPECT_EQ(crossings, 239);
}

}  // namespace
}  // namespace kz
