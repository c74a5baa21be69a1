/*
 * Plays sounds through the mixer and follows them on the frame clock. playSound fills in a voice,
 * and SoundOutput::start shares it between a new channel and the mixer, which each count their own
 * place from then on. At the end of a frame SoundOutput::advance wakes the speakers or lets them
 * rest, moves the channels on, which may dispatch their completion, and then drops those that are
 * over.
 */
#include "runtime/sound/SoundChannel.h"

#include <algorithm>

#include "platform/AudioOutput.h"
#include "runtime/core/Runtime.h"

namespace kz {
namespace {

constexpr std::size_t samplesPerFrame = soundRate / framesPerSecond;
constexpr std::size_t peakWindow = soundRate / 25;
constexpr double fullScale = 32767;
constexpr std::size_t mostChannels = 48;
constexpr Seconds silenceBeforeRest = 5s;

}  // namespace

void SoundChannel::stop() {
    // This ends the channel at once, so advance can no longer dispatch `completed`; the voice
    // still has its fade to play in the mixer.
    over = true;
    voice->stopped = true;
}

Seconds SoundChannel::position() const {
    return Seconds(static_cast<double>(place) / soundRate);
}

bool SoundChannel::setSamplesAside() {
    return !over && SoundOutput::instance().mixer->setAside(*voice);
}

void SoundChannel::restoreSamples(std::shared_ptr<const SoundData> sound) {
    SoundOutput::instance().mixer->restore(*voice, std::move(sound));
}

void SoundChannel::setVolume(double volume) {
    // Negative volumes and NaN both fail the comparison and become 0.
    voice->volume = volume > 0 ? static_cast<float>(volume) : 0;
}

void SoundChannel::advance() {
    if (!isPlaying() || !voice->sound) return;
    place += samplesPerFrame;
    const std::size_t length = voice->sound->length();
    // The remainder keeps a loop in time: with 1000 samples and steps of 300, 900 goes on to 200,
    // not to 0. An empty loop skips this division by zero and ends below.
    if (voice->loops && length > 0) place %= length;
    if (place < length) return;
    // The speakers lag a little, and play the rest by themselves.
    over = true;
    completed.dispatch();
}

double SoundChannel::peak(bool right) const {
    if (!isPlaying() || !voice->sound) return 0;
    const SoundData& sound = *voice->sound;
    const int side = right ? sound.channels - 1 : 0;
    int loudest = 0;
    // The smaller of the two is taken off, as the unsigned place would wrap around below zero near
    // the start.
    for (std::size_t i = place - std::min(place, peakWindow); i < std::min(place, sound.length()); ++i) {
        loudest = std::max(loudest, std::abs(sound.samples[i * sound.channels + side]));
    }
    return std::min(1.0, loudest / fullScale * volume());
}

Ref<SoundChannel> playSound(std::shared_ptr<const SoundData> sound, const Playing& how) {
    auto voice = std::make_shared<Mixer::Voice>();
    voice->sound = std::move(sound);
    voice->loops = how.loop;
    voice->volume = static_cast<float>(how.volume);
    // This must be set before the channel is made, which copies its own place from the voice.
    voice->place = std::max(0, nearest(how.from.count() * soundRate));
    return SoundOutput::instance().start(std::move(voice));
}

std::shared_ptr<const SoundData> soundFromSamples(std::span<const float> samples) {
    const auto sound = std::make_shared<SoundData>();
    sound->samples.reserve(samples.size());
    for (const float sample : samples) {
        sound->samples.push_back(static_cast<std::int16_t>(toInt(std::clamp(sample, -1.0F, 1.0F) * fullScale)));
    }
    return sound;
}

SoundOutput& SoundOutput::instance() {
    return Runtime::current().service<SoundOutput>();
}

SoundOutput::SoundOutput() {
    Runtime::current().exitFrame.add(this, &SoundOutput::advance);
}

SoundOutput::~SoundOutput() {
    if (lastHeard && platform().audio) platform().audio->play({});
}

Ref<SoundChannel> SoundOutput::start(std::shared_ptr<Mixer::Voice> voice) {
    auto channel = make<SoundChannel>(voice);
    if (channels.size() >= mostChannels) {
        // The oldest effect gives way; music never does.
        const auto isEffect = [](const auto& old) { return old->isPlaying() && !old->voice->loops; };
        // A stopped channel stays in the list until the next advance, but no longer counts as
        // playing, so the next start picks another one. If there are only loops and paused
        // channels, nothing gives way and the list grows.
        if (const auto oldest = std::ranges::find_if(channels, isEffect); oldest != channels.end()) (*oldest)->stop();
    }
    channels.push_back(channel);
    mixer->add(std::move(voice));
    return channel;
}

void SoundOutput::advance() {
    const auto isPlaying = [](const auto& channel) { return channel->isPlaying(); };
    if (std::ranges::any_of(channels, isPlaying) || mixer->isStreaming()) {
        const bool wasResting = !std::exchange(lastHeard, now());
        if (wasResting && platform().audio)
            platform().audio->play([mixer = mixer](auto output) { mixer->render(output); });
    } else if (lastHeard && now() - *lastHeard > silenceBeforeRest) {
        lastHeard.reset();
        if (platform().audio) platform().audio->play({});
    }
    // A handler of `completed` may start another sound, which adds to `channels`; the loop runs
    // over a copy for that reason.
    for (const auto& channel : std::vector(channels)) Runtime::current().guarded([&] { channel->advance(); });
    std::erase_if(channels, [](const auto& channel) { return channel->isOver(); });
}

}  // namespace kz
