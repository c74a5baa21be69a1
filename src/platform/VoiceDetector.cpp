#include "platform/VoiceDetector.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kz {
namespace {

constexpr int blocksPerSecond = 100;
// Rumble and mains hum lie below it.
constexpr float highPassHertz = 250;

constexpr float digitalSilenceDecibels = -100;
// A block is digital silence when at least one sample in this many is exactly zero, which no room's noise gives.
constexpr std::size_t digitalSilenceShare = 4;
constexpr float faintestVoiceDecibels = -62;
constexpr float usualVoiceDecibels = -40;
constexpr float aboveNoiseDecibels = 6;
// Echo and breath are further below the loudest syllable than this.
constexpr float belowPeakDecibels = 35;
constexpr float faintestPeakAboveThresholdDecibels = 4;
constexpr std::size_t noiseWindowBlocks = 10;
constexpr std::size_t shortestSoundBlocks = 4;
constexpr std::size_t longestSteadyVoiceBlocks = 80;
constexpr float steadySpreadDecibels = 6;

}  // namespace

VoiceDetector::VoiceDetector(int rate, Silence silence)
    : silence(silence),
      blockSize(static_cast<std::size_t>(std::max(rate / blocksPerSecond, 1))),
      highPassFactor(std::exp(-2 * std::numbers::pi_v<float> * highPassHertz / static_cast<float>(rate))) {}

void VoiceDetector::hear(std::span<const float> samples) {
    for (const float sample : samples) {
        lastOutput = highPassFactor * (lastOutput + sample - lastInput);
        lastInput = sample;
        blockEnergy += lastOutput * lastOutput;
        blockZeros += sample == 0 ? 1 : 0;
        if (++blockFill < blockSize) continue;

        const auto level = static_cast<float>(10 * std::log10(blockEnergy / static_cast<double>(blockSize) + 1e-12));
        // A block in which a sound stops and digital silence begins says as little about the room as the silence.
        const bool isSilent = silence == Silence::saysNothing && blockZeros * digitalSilenceShare >= blockSize;
        levels.push_back(isSilent ? digitalSilenceDecibels : std::max(level, digitalSilenceDecibels));
        blockEnergy = 0;
        blockFill = 0;
        blockZeros = 0;
    }
}

float VoiceDetector::threshold() const {
    const float peak = std::ranges::max(levels);
    const auto aboveNoise = [&](float noise) {
        const float threshold = std::max({noise + aboveNoiseDecibels, peak - belowPeakDecibels, faintestVoiceDecibels});
        return peak < threshold + faintestPeakAboveThresholdDecibels ? peak : threshold;
    };
    // The room's noise is the quietest stretch of a tenth of a second. A device that is just starting delivers zeros,
    // which never count.
    const auto quietest = [&](std::span<const float> heard) {
        const auto start = std::ranges::find_if(heard, [](float level) { return level > digitalSilenceDecibels; });
        float noise = peak;
        for (auto window = start; heard.end() - window >= static_cast<std::ptrdiff_t>(noiseWindowBlocks); ++window) {
            noise = std::min(noise, *std::max_element(window, window + noiseWindowBlocks));
        }
        return noise;
    };
    if (silence == Silence::isQuiet) return aboveNoise(quietest(levels));
    // Silence after the last sound stands for the room only when all the rest is voice.
    const auto lastSound = std::ranges::find_if(levels.rbegin(), levels.rend(),
                                                [](float level) { return level > digitalSilenceDecibels; });
    const float threshold = aboveNoise(quietest(std::span(levels.begin(), lastSound.base())));
    return threshold < peak ? threshold : aboveNoise(quietest(levels));
}

std::optional<VoiceDetector::Stretch> VoiceDetector::voice() const {
    if (levels.empty()) return std::nullopt;
    const float loud = threshold();
    std::optional<Stretch> found;
    std::size_t run = 0;
    for (std::size_t block = 0; block < levels.size(); ++block) {
        run = levels[block] > loud ? run + 1 : 0;
        if (run < shortestSoundBlocks) continue;
        const std::size_t end = (block + 1) * blockSize;
        found = Stretch{found ? found->begin : end - run * blockSize, end};
    }
    return found;
}

bool VoiceDetector::isLoudNow() const {
    const auto latest = std::span(levels).last(std::min(levels.size(), noiseWindowBlocks + 1));
    return std::ranges::any_of(latest, [](float level) { return level > usualVoiceDecibels; });
}

bool VoiceDetector::isSteady(Stretch stretch) const {
    const std::size_t count = (stretch.end - stretch.begin) / blockSize;
    if (count <= longestSteadyVoiceBlocks) return false;
    const auto part = std::span(levels).subspan(stretch.begin / blockSize, count);
    std::vector<float> sorted(part.begin(), part.end());
    std::ranges::sort(sorted);
    return sorted[count * 9 / 10] - sorted[count / 10] < steadySpreadDecibels;
}

}  // namespace kz
