#include "runtime/sound/SoundStream.h"

#include <algorithm>
#include <cmath>

#include "platform/AudioOutput.h"

namespace kz {
namespace {

constexpr int channels = 2;
constexpr std::int64_t toleratedDrift = soundRate * 35 / 1000;
// Frames that catch up after a slow one look out of step for a moment; only a lasting gap is worth an audible jump.
constexpr int patienceInFrames = 40;
constexpr std::int64_t keptBehind = soundRate / 2;

}  // namespace

void SoundStream::append(std::int64_t start, std::span<const std::int16_t> more) {
    if (more.empty()) return;
    const std::scoped_lock lock(mutex);
    if (start != first + std::ssize(samples) / channels) {
        samples.clear();
        first = start;
    }
    samples.insert(samples.end(), more.begin(), more.end());
}

void SoundStream::follow(Seconds position) {
    const std::scoped_lock lock(mutex);
    wanted = std::llround(Seconds(position + speakerLatency).count() * soundRate);
    framesOutOfStep = place && std::abs(*place - *wanted) > toleratedDrift ? framesOutOfStep + 1 : 0;
    if (framesOutOfStep > patienceInFrames) place.reset();

    const auto past = std::clamp<std::int64_t>(*wanted - keptBehind - first, 0, std::ssize(samples) / channels);
    samples.erase(samples.begin(), samples.begin() + past * channels);
    first += past;
}

void SoundStream::halt() {
    const std::scoped_lock lock(mutex);
    wanted = place = std::nullopt;
}

bool SoundStream::isRunning() const {
    const std::scoped_lock lock(mutex);
    return wanted.has_value();
}

void SoundStream::addTo(std::span<float> sum) {
    const std::scoped_lock lock(mutex);
    if (!wanted) return;
    // Speakers that are just starting have nothing queued, and ask for all of their latency at once.
    if (!place) place = *wanted - std::ssize(sum) / channels;
    std::int64_t index = (*place - first) * channels;
    for (float& total : sum) {
        if (index >= 0 && index < std::ssize(samples)) total += samples[index];
        ++index;
    }
    *place += std::ssize(sum) / channels;
}

}  // namespace kz
