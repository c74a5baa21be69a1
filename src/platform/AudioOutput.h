#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>

namespace kz {

// All sound is mixed, played and recorded at this rate.
inline constexpr int soundRate = 44100;
// How much the speakers keep queued, and so how long it is until what they were given is heard.
inline constexpr std::chrono::microseconds speakerLatency = std::chrono::milliseconds(80);

// The speakers. Without a sound card they never ask for anything.
class AudioOutput {
public:
    // Fills its argument with left and right samples in turn. It may be called on any thread.
    using Source = std::function<void(std::span<std::int16_t>)>;

    virtual ~AudioOutput() = default;

    // Plays from the source until the next call. An empty one lets the device rest.
    virtual void play(Source source) = 0;
    // False where nothing can be heard at all, as on a desktop whose sound server does not answer. It may take a
    // moment.
    [[nodiscard]] virtual bool isHeard() const { return true; }
};

}  // namespace kz
