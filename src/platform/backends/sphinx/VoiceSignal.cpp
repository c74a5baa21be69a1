/*
 * Cuts the voice out of a recording and turns it into the 16-bit samples that a recogniser reads.
 * The first step finds where the speech lies and may find none; the second changes its rate, evens
 * its loudness and adds hiss. Neither keeps any state between calls.
 */
#include "platform/backends/sphinx/VoiceSignal.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "platform/VoiceDetector.h"

namespace kz::VoiceSignal {
namespace {

constexpr float marginSeconds = 0.12f;
constexpr double longestSpeechSeconds = 10;
constexpr double peakAmplitude = 16000;
// The model has never heard digital silence, so a faint hiss is added.
constexpr float hissAmplitude = 20;

}  // namespace

std::optional<Utterance> trimmed(const Utterance& recording) {
    VoiceDetector detector(recording.rate);
    detector.hear(recording.samples);
    const auto voice = detector.voice();
    if (!voice || detector.isSteady(*voice)) return std::nullopt;

    // Counted in samples: at a rate of 16000, the margin is 1920 on each side.
    const auto margin = static_cast<std::ptrdiff_t>(marginSeconds * recording.rate);
    const auto begin = static_cast<std::ptrdiff_t>(voice->begin) - margin;
    // The limit is counted from the start of the leading margin, so a long speech loses its end.
    const auto length = std::min(static_cast<std::ptrdiff_t>(voice->end) + margin - begin,
                                 static_cast<std::ptrdiff_t>(longestSpeechSeconds * recording.rate));
    Utterance speech{std::vector<float>(length), recording.rate};
    // A voice at the very start makes `begin` negative. The margin that lies outside the recording
    // is not read and stays zero, so the speech keeps its full length.
    for (auto index = std::max<std::ptrdiff_t>(begin, 0);
         index < std::min(begin + length, std::ssize(recording.samples)); ++index) {
        speech.samples[index - begin] = recording.samples[index];
    }
    return speech;
}

std::vector<std::int16_t> resampled(const Utterance& speech, int rate, double slowdown) {
    const std::vector<float> sound = speech.resampled(rate * slowdown);
    // The smallest positive float, not zero, so that empty or silent sound does not divide by zero
    // below.
    float peak = std::numeric_limits<float>::min();
    for (const float value : sound) peak = std::max(peak, std::abs(value));

    // The default seed gives the same hiss each time, so equal speech gives equal samples.
    std::minstd_rand hiss;
    std::vector<std::int16_t> samples;
    samples.reserve(sound.size());
    for (const float value : sound) {
        const double noise = 2.0 * static_cast<double>(hiss()) / std::minstd_rand::max() - 1;
        // Reaches 16020 at most, well within 16 bits.
        samples.push_back(static_cast<std::int16_t>(value / peak * peakAmplitude + noise * hissAmplitude));
    }
    return samples;
}

}  // namespace kz::VoiceSignal
