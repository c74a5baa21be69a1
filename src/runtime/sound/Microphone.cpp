#include "runtime/sound/Microphone.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Runtime.h"

namespace kz {
namespace {

// The room is first taken to be this loud. The guess falls quickly to any quieter moment and rises slowly.
constexpr double noisyRoomDecibels = -45;
constexpr double quietRoomDecibels = -64;
constexpr double fallPerReading = 0.2;
constexpr double riseDecibelsPerSecond = 3;

constexpr double aboveRoomDecibels = 6;
constexpr double activityPerDecibel = 2.2;

}  // namespace

Microphone::Microphone(std::optional<int> index)
    : capture(platform().microphone->open(index)), roomDecibels(noisyRoomDecibels) {
    Runtime::current().enterFrame.add(this, &Microphone::read);
}

void Microphone::read() {
    const std::vector<float> samples = capture->read();
    if (samples.empty()) return;
    measure(samples);
    sampleData.dispatch(samples);
}

void Microphone::measure(std::span<const float> samples) {
    double sum = 0;
    double squares = 0;
    for (const float sample : samples) {
        sum += sample;
        squares += sample * sample;
    }
    // Cheap microphones rest away from zero, which is no sound.
    const auto count = static_cast<double>(samples.size());
    const double power = squares / count - std::pow(sum / count, 2);
    const double decibels = std::max(10 * std::log10(std::max(power, 1e-12)), quietRoomDecibels);

    const double rise = riseDecibelsPerSecond * count / MicrophoneInput::sampleRate;
    roomDecibels += std::min((decibels - roomDecibels) * fallPerReading, rise);
    activity = std::clamp(toInt((decibels - roomDecibels - aboveRoomDecibels) * activityPerDecibel), 0, 100);
}

}  // namespace kz
