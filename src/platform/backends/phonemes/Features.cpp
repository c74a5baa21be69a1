/*
 * Turns sound into the phoneme network's input in one pass per frame and one over the whole.
 * logMel scales and pre-emphasises the samples, cuts them into overlapping windows, and has
 * transform turn each into a spectrum. The triangles from melFilters gather that spectrum into
 * bands, whose logarithms are kept. The means can be taken off only once the last frame is summed,
 * hence the second pass.
 */
#include "platform/backends/phonemes/Features.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>

namespace kz::Features {
namespace {

// In samples: 25 ms at 16 kHz, begun anew every 10 ms, so neighbouring windows share 240 samples.
constexpr int window = 400;
constexpr int hop = 160;
// Must be a power of two for transform, and no smaller than the window.
constexpr int fftSize = 512;
// The spectrum of real samples mirrors itself above the middle, so these 257 bins, 31.25 Hz apart,
// hold all of it.
constexpr int bins = fftSize / 2 + 1;
constexpr double lowestHertz = 60;
constexpr double highestHertz = 7600;
// Keeps the logarithm finite: a band without energy gives about -13.8.
constexpr double floorEnergy = 1e-6;
constexpr double peakLevel = 0.5;
constexpr double preEmphasis = 0.97;

double melOf(double hertz) {
    return 2595.0 * std::log10(1.0 + hertz / 700.0);
}

double hertzOf(double mel) {
    return 700.0 * (std::pow(10.0, mel / 2595.0) - 1.0);
}

// A frequency laid `warp` times higher, up to a bend above which the bands close up again, so that the highest still
// ends at the highest frequency heard.
double warped(double hertz, double warp) {
    if (warp == 1) return hertz;
    // With warp 1.25 the bend is 5168 Hz and lands on 6460; the rest, up to 7600, is squeezed into
    // 6460 to 7600. With 0.8 it is 6460, landing on 5168.
    const double bend = 0.85 * highestHertz * std::min(1.0, 1.0 / warp);
    if (hertz <= bend) return hertz * warp;
    return warp * bend + (highestHertz - warp * bend) * (hertz - bend) / (highestHertz - bend);
}

// Triangles over the spectrum's bins, each from its lower neighbour's centre to its upper neighbour's.
std::vector<std::array<double, bins>> melFilters(double warp) {
    std::array<double, bands + 2> edges{};
    const double low = melOf(lowestHertz);
    const double high = melOf(highestHertz);
    for (int edge = 0; edge < bands + 2; ++edge)
        edges[edge] = warped(hertzOf(low + (high - low) * edge / (bands + 1)), warp);
    std::vector<std::array<double, bins>> filters(bands);
    for (int band = 0; band < bands; ++band) {
        for (int bin = 0; bin < bins; ++bin) {
            const double hertz = static_cast<double>(bin) * rate / fftSize;
            // Outside the triangle one of the two slopes is negative, so the smaller one, cut at
            // 0, gives the weight; at the centre both are 1.
            const double rising = (hertz - edges[band]) / (edges[band + 1] - edges[band]);
            const double falling = (edges[band + 2] - hertz) / (edges[band + 2] - edges[band + 1]);
            filters[band][bin] = std::max(0.0, std::min(rising, falling));
        }
    }
    return filters;
}

// In place, radix 2.
void transform(std::array<std::complex<double>, fftSize>& values) {
    // Puts the values in bit-reversed order by counting from the top bit down: 1 goes to 256, 2 to
    // 128, 3 to 384. Swapping only when index < reversed keeps a pair from being swapped back.
    for (int index = 1, reversed = 0; index < fftSize; ++index) {
        int bit = fftSize >> 1;
        for (; (reversed & bit) != 0; bit >>= 1) reversed ^= bit;
        reversed ^= bit;
        if (index < reversed) std::swap(values[index], values[reversed]);
    }
    // Joins neighbouring transforms of half the length, until one spans the array.
    for (int length = 2; length <= fftSize; length <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2 * std::numbers::pi / length);
        for (int start = 0; start < fftSize; start += length) {
            std::complex<double> turn = 1;
            for (int offset = 0; offset < length / 2; ++offset) {
                const auto even = values[start + offset];
                const auto odd = values[start + offset + length / 2] * turn;
                values[start + offset] = even + odd;
                values[start + offset + length / 2] = even - odd;
                turn *= step;
            }
        }
    }
}

}  // namespace

std::vector<float> logMel(std::span<const float> samples, double warp) {
    // Also keeps the unsigned subtraction in the frame count from wrapping round.
    if (samples.size() < window) return {};
    // Built once and shared by later calls, while warped filters are built anew in each call.
    static const auto plain = melFilters(1);
    std::vector<std::array<double, bins>> warpedFilters;
    if (warp != 1) warpedFilters = melFilters(warp);
    const auto& filters = warp == 1 ? plain : warpedFilters;
    // Starts above 0 so that digital silence does not divide by zero.
    double peak = 1e-9;
    for (const float sample : samples) peak = std::max(peak, static_cast<double>(std::abs(sample)));
    std::vector<double> sound(samples.size());
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const double previous = index == 0 ? 0 : preEmphasis * samples[index - 1];
        sound[index] = (samples[index] - previous) / peak * peakLevel;
    }

    // Only whole windows count: 16000 samples give 1 + 15600 / 160 = 98 frames, and the leftover
    // tail is dropped.
    const std::size_t frames = 1 + (samples.size() - window) / hop;
    std::vector<float> energies(frames * bands);
    std::array<double, bands> sums{};
    std::array<std::complex<double>, fftSize> spectrum{};
    for (std::size_t frame = 0; frame < frames; ++frame) {
        // The transform overwrote the array, and the 112 places beyond the window must be zero
        // again.
        spectrum.fill(0);
        for (int index = 0; index < window; ++index) {
            const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * index / window);
            spectrum[index] = sound[frame * hop + index] * hann;
        }
        transform(spectrum);
        for (int band = 0; band < bands; ++band) {
            double energy = 0;
            for (int bin = 0; bin < bins; ++bin) energy += filters[band][bin] * std::norm(spectrum[bin]);
            const double logEnergy = std::log(energy + floorEnergy);
            energies[frame * bands + band] = static_cast<float>(logEnergy);
            sums[band] += logEnergy;
        }
    }
    // A constant gain in a band adds the same amount to each frame's logarithm, so taking off the
    // mean removes it, apart from the effect of the floor.
    for (std::size_t frame = 0; frame < frames; ++frame) {
        for (int band = 0; band < bands; ++band) {
            energies[frame * bands + band] -= static_cast<float>(sums[band] / static_cast<double>(frames));
        }
    }
    return energies;
}

}  // namespace kz::Features
