/*
 * Cuts the speech out of a recording, estimates its pitch and turns it into 16-bit samples of even
 * loudness. The pitch is the median of the periods found in short overlapping windows, at a low
 * sample rate that keeps the search cheap. The functions share no state, and all positions and
 * periods are counted in samples.
 */
#include "platform/backends/speech/VoiceSignal.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <span>

#include "platform/VoiceDetector.h"

namespace kz::VoiceSignal {
namespace {

constexpr float marginSeconds = 0.25f;
constexpr double longestSpeechSeconds = 10;
constexpr double peakAmplitude = 16000;
// The model has never heard digital silence, so a faint hiss is added.
constexpr float hissAmplitude = 20;

constexpr int pitchRate = 4000;
// At 4000 samples a second, a period of 8 samples is 500 Hz and one of 57 about 70 Hz; the window
// of 100 lasts 25 ms.
constexpr int shortestPeriod = pitchRate / 500;
constexpr int longestPeriod = pitchRate / 70;
constexpr int pitchWindow = pitchRate / 40;
constexpr float periodicDifference = 0.25f;

// The shortest shift after which the sound differs from itself much less than after the shifts before it.
std::optional<int> periodAt(std::span<const float> sound) {
    float sum = 0;
    float previous = 1;
    for (int shift = 1; shift <= longestPeriod; ++shift) {
        float difference = 0;
        for (int index = 0; index < pitchWindow; ++index) {
            difference += (sound[index] - sound[index + shift]) * (sound[index] - sound[index + shift]);
        }
        sum += difference;
        // Measured against the mean difference so far, so that loudness cancels out. Digital
        // silence counts as 1, which is not periodic.
        const float relative = sum > 0 ? difference * static_cast<float>(shift) / sum : 1;
        // A dip is known only once the curve rises again, hence the shift before: at 200 Hz the
        // dip is at 20 and noticed at 21.
        if (shift > shortestPeriod && previous < periodicDifference && relative > previous) return shift - 1;
        previous = relative;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Utterance> trimmed(const Utterance& recording) {
    VoiceDetector detector(recording.rate);
    detector.hear(recording.samples);
    const auto voice = detector.voice();
    if (!voice || detector.isSteady(*voice)) return std::nullopt;

    const auto margin = static_cast<std::ptrdiff_t>(marginSeconds * recording.rate);
    // This may be negative: at 16000 samples a second the margin is 4000, so a voice from sample
    // 1000 begins at -3000, and the first 3000 samples stay zero.
    const auto begin = static_cast<std::ptrdiff_t>(voice->begin) - margin;
    const auto length = std::min(static_cast<std::ptrdiff_t>(voice->end) + margin - begin,
                                 static_cast<std::ptrdiff_t>(longestSpeechSeconds * recording.rate));
    Utterance speech{std::vector<float>(length), recording.rate};
    for (auto index = std::max<std::ptrdiff_t>(begin, 0);
         index < std::min(begin + length, std::ssize(recording.samples)); ++index) {
        speech.samples[index - begin] = recording.samples[index];
    }
    return speech;
}

std::optional<double> pitchOf(const Utterance& speech) {
    const std::vector<float> sound = speech.resampled(pitchRate);
    std::vector<int> periods;
    // `periodAt` reads a window plus the longest shift, so a rest shorter than that must not reach
    // it.
    for (std::span rest = sound; rest.size() > pitchWindow + longestPeriod; rest = rest.subspan(pitchWindow / 2)) {
        if (const auto period = periodAt(rest)) periods.push_back(*period);
    }
    if (periods.empty()) return std::nullopt;
    std::ranges::sort(periods);
    // The median ignores a few doubled periods: 20, 20 and 40 give 200 Hz, where their mean would
    // give 150.
    return static_cast<double>(pitchRate) / periods[periods.size() / 2];
}

std::vector<std::int16_t> resampled(const Utterance& speech, int rate, double slowdown) {
    // With a slowdown of 1.25, a rate of 16000 yields 20000 samples per second of speech; taken as
    // 16000, a 200 Hz voice sounds at 160 Hz.
    const std::vector<float> sound = speech.resampled(rate * slowdown);
    // Above zero, so that a silent sound is not divided by zero and becomes hiss alone.
    float peak = std::numeric_limits<float>::min();
    for (const float value : sound) peak = std::max(peak, std::abs(value));

    // Seeded the same each time, so equal recordings give equal samples.
    std::minstd_rand hiss;
    std::vector<std::int16_t> samples;
    samples.reserve(sound.size());
    for (const float value : sound) {
        const double noise = 2.0 * static_cast<double>(hiss()) / std::minstd_rand::max() - 1;
        samples.push_back(static_cast<std::int16_t>(value / peak * peakAmplitude + noise * hissAmplitude));
    }
    return samples;
}

}  // namespace kz::VoiceSignal
