#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/MediaDecoder.h"
#include "runtime/sound/SoundStream.h"

namespace kz {

// Adds the playing sounds up for the speakers. It keeps its own place in each, as it runs on the sound card's clock and
// thread; what the app knows about a sound's progress comes from SoundChannel, on the frame clock.
class Mixer {
public:
    struct Voice {
        // None while it is set aside.
        std::shared_ptr<const SoundData> sound;
        bool loops = false;
        std::atomic<float> volume = 1;
        std::atomic<bool> paused = false;
        std::atomic<bool> stopped = false;
        // The mixer's own: where it is, and how loud it played last.
        std::size_t place = 0;
        float gain = -1;
    };

    void add(std::shared_ptr<Voice> voice);
    // For as long as someone else holds it.
    void add(const std::shared_ptr<SoundStream>& stream);
    [[nodiscard]] bool isStreaming();
    // A paused voice that the speakers no longer hear gives up its samples, and keeps its place. False while it is
    // still fading out. Call both from the thread that owns the voice's channel.
    bool setAside(Voice& voice);
    // The same samples again.
    void restore(Voice& voice, std::shared_ptr<const SoundData> sound);
    // Left and right in turn.
    void render(std::span<std::int16_t> output);

    std::atomic<float> masterVolume = 1;

private:
    void mix(Voice& voice);

    std::mutex mutex;
    std::vector<std::shared_ptr<Voice>> voices;
    std::vector<std::weak_ptr<SoundStream>> streams;
    std::vector<float> sum;
};

}  // namespace kz
