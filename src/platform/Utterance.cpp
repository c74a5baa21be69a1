/*
 * Resamples a sound by weighting the input samples around each output position with a windowed
 * sinc. The kernel is tabulated once, on first use, and shared by later calls.
 */
#include "platform/Utterance.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kz {
namespace {

constexpr int zeroCrossings = 12;
constexpr int stepsPerCrossing = 256;

// One side of a windowed sinc.
const std::vector<float>& lowPassKernel() {
    static const std::vector<float> kernel = [] {
        std::vector<float> values(zeroCrossings * stepsPerCrossing + 1, 1);
        // Entry 0 keeps its initial 1, the sinc's limit, since the formula would divide 0 by 0
        // there.
        for (std::size_t step = 1; step < values.size(); ++step) {
            const double x = std::numbers::pi * static_cast<double>(step) / stepsPerCrossing;
            values[step] = static_cast<float>(std::sin(x) / x * (1 + std::cos(x / zeroCrossings)) / 2);
        }
        return values;
    }();
    return kernel;
}

}  // namespace

std::vector<float> Utterance::resampled(double newRate) const {
    if (newRate == rate) return samples;
    const float* kernel = lowPassKernel().data();
    const double stride = rate / newRate;
    // Going down, the kernel is stretched to hold back what the new rate cannot carry. From 44100
    // to 22050 the stride is 2, the cutoff 0.5 and the reach 24 samples a side.
    const double cutoff = std::min(1.0, 1 / stride);
    const double reach = zeroCrossings / cutoff;
    const auto size = static_cast<double>(samples.size());
    const double stepsPerSample = cutoff * stepsPerCrossing;

    std::vector<float> sound(static_cast<std::size_t>(size / stride));
    for (std::size_t index = 0; index < sound.size(); ++index) {
        const double centre = static_cast<double>(index) * stride;
        const auto first = static_cast<int>(std::max(std::ceil(centre - reach), 0.0));
        const auto last = static_cast<int>(std::min(centre + reach, size - 1));
        float sum = 0;
        for (int source = first; source <= last; ++source) {
            // At full reach the index is 12 * 256 = 3072, the table's last entry.
            sum += samples[source] * kernel[static_cast<int>(std::abs(source - centre) * stepsPerSample)];
        }
        // A stretched kernel sums over more samples; this brings the level back.
        sound[index] = sum * static_cast<float>(cutoff);
    }
    return sound;
}

}  // namespace kz
