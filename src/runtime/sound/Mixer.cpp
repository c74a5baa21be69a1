/*
 * Adds voices and streams up in a float buffer and hands them out as 16-bit samples. Pausing,
 * stopping and changing a volume only set atomics; mix reads them and moves the voice's gain
 * towards them sample by sample. One mutex covers the lists and the buffer, as render runs on the
 * speakers' thread while sounds are added from elsewhere.
 */
#include "runtime/sound/Mixer.h"

#include <algorithm>

#include "platform/AudioOutput.h"

namespace kz {
namespace {

// A change of volume takes at most 5 ms, which is too short to hear and too long to click.
constexpr float gainStep = 200.0F / soundRate;

}  // namespace

void Mixer::add(std::shared_ptr<Voice> voice) {
    const std::scoped_lock lock(mutex);
    // With no speakers nothing is rendered, and this is the only sweep: it takes the voices that no channel holds.
    if (sum.empty()) std::erase_if(voices, [](const auto& old) { return old.use_count() == 1; });
    voices.push_back(std::move(voice));
}

void Mixer::add(const std::shared_ptr<SoundStream>& stream) {
    const std::scoped_lock lock(mutex);
    // The pointers are weak, so a stream lives only as long as its owner keeps it, and the dead
    // ones are swept here.
    std::erase_if(streams, [](const auto& old) { return old.expired(); });
    streams.push_back(stream);
}

bool Mixer::isStreaming() {
    const std::scoped_lock lock(mutex);
    return std::ranges::any_of(streams, [](const auto& known) {
        const auto stream = known.lock();
        return stream && stream->isRunning();
    });
}

bool Mixer::setAside(Voice& voice) {
    const std::scoped_lock lock(mutex);
    // A gain below 0 has never been heard.
    if (!voice.paused || voice.gain > 0) return false;
    voice.sound = nullptr;
    return true;
}

void Mixer::restore(Voice& voice, std::shared_ptr<const SoundData> sound) {
    const std::scoped_lock lock(mutex);
    voice.sound = std::move(sound);
}

void Mixer::render(std::span<std::int16_t> output) {
    const std::scoped_lock lock(mutex);
    sum.assign(output.size(), 0);
    for (const auto& voice : voices) mix(*voice);
    for (const auto& known : streams) {
        if (const auto stream = known.lock()) stream->addTo(sum);
    }
    // A voice that is set aside has no sound, and stays in the list until it is stopped.
    std::erase_if(voices, [](const auto& voice) {
        return (voice->stopped && voice->gain <= 0) || (voice->sound && voice->place >= voice->sound->length());
    });
    std::ranges::transform(sum, output.begin(), [](float sample) {
        // Two voices at 30000 add up to 60000 and come out as 32767; the cast alone could not hold
        // that.
        return static_cast<std::int16_t>(std::clamp(sample, -32768.0F, 32767.0F));
    });
}

void Mixer::mix(Voice& voice) {
    if (!voice.sound) return;
    const bool halted = voice.paused || voice.stopped;
    const float wanted = halted ? 0 : voice.volume * masterVolume;
    // The first rendering starts at the wanted gain, with no fade in.
    if (voice.gain < 0) voice.gain = wanted;
    const SoundData& sound = *voice.sound;
    const std::size_t length = sound.length();
    for (std::size_t i = 0; i + 1 < sum.size() && voice.place < length; i += 2) {
        // Once faded out, the place stands still, so a resume goes on from here.
        if (halted && voice.gain == 0) return;
        voice.gain = std::clamp(wanted, voice.gain - gainStep, voice.gain + gainStep);
        const std::int16_t* samples = &sound.samples[voice.place * sound.channels];
        sum[i] += voice.gain * static_cast<float>(samples[0]);
        // With one channel this is the same sample as on the left.
        sum[i + 1] += voice.gain * static_cast<float>(samples[sound.channels - 1]);
        if (++voice.place == length && voice.loops) voice.place = 0;
    }
}

}  // namespace kz
