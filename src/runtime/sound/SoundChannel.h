#pragma once

#include <optional>

#include "runtime/core/Signal.h"
#include "runtime/sound/Mixer.h"

namespace kz {

// One playing of a sound. Its progress, peaks and completion follow the frame clock, with or without speakers.
class SoundChannel : public Object {
public:
    explicit SoundChannel(std::shared_ptr<Mixer::Voice> voice) : voice(std::move(voice)), place(this->voice->place) {}

    // For good, and without `completed`.
    void stop();
    void pause() { voice->paused = true; }
    void resume() { voice->paused = false; }

    [[nodiscard]] bool isOver() const { return over; }
    [[nodiscard]] bool isPlaying() const { return !over && !voice->paused; }
    [[nodiscard]] bool isPaused() const { return !over && voice->paused; }
    [[nodiscard]] Seconds position() const;
    [[nodiscard]] bool loops() const { return voice->loops; }

    // A paused channel may give up its samples once it is quiet, and keeps its place; false while it is not quiet yet.
    // It must have them back before it resumes.
    bool setSamplesAside();
    void restoreSamples(std::shared_ptr<const SoundData> sound);
    [[nodiscard]] bool hasSamples() const { return voice->sound != nullptr; }

    [[nodiscard]] double volume() const { return voice->volume; }
    void setVolume(double volume);
    // Of the last 40 ms, from 0 to 1, at the channel's own volume.
    [[nodiscard]] double leftPeak() const { return peak(false); }
    [[nodiscard]] double rightPeak() const { return peak(true); }

    Signal<> completed;

private:
    friend class SoundOutput;

    void advance();
    [[nodiscard]] double peak(bool right) const;

    std::shared_ptr<Mixer::Voice> voice;
    std::size_t place;
    bool over = false;
};

struct Playing {
    bool loop = false;
    double volume = 1;
    Seconds from = 0s;
};

// It plays to its end whether or not the channel is kept. Without a sound it stands still, silent, until it gets one.
Ref<SoundChannel> playSound(std::shared_ptr<const SoundData> sound, const Playing& how = {});

// From one channel of samples between -1 and 1.
std::shared_ptr<const SoundData> soundFromSamples(std::span<const float> samples);

// This run's mixer, and the channels that it plays.
class SoundOutput : public Owner {
public:
    static SoundOutput& instance();

    SoundOutput();
    ~SoundOutput() override;

    Ref<SoundChannel> start(std::shared_ptr<Mixer::Voice> voice);

    const std::shared_ptr<Mixer> mixer = std::make_shared<Mixer>();

private:
    void advance();

    std::vector<Ref<SoundChannel>> channels;
    // None while the speakers rest.
    std::optional<Seconds> lastHeard;
};

}  // namespace kz
