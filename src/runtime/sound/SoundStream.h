#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <span>

#include "runtime/core/Numbers.h"

namespace kz {

// Sound that is handed over bit by bit and kept in step with a clock, as a video's is. It is no part of the sound
// library, and does not follow the master volume.
class SoundStream {
public:
    // Left and right in turn, from sample `start` on. What does not continue the sound so far replaces it.
    void append(std::int64_t start, std::span<const std::int16_t> more);
    // Every frame: where the clock is now.
    void follow(Seconds position);
    // Silent until it next follows.
    void halt();
    [[nodiscard]] bool isRunning() const;

    // On the speakers' thread.
    void addTo(std::span<float> sum);

private:
    mutable std::mutex mutex;
    std::deque<std::int16_t> samples;
    // These count samples of one channel from the start of the sound.
    std::int64_t first = 0;
    std::optional<std::int64_t> wanted;
    std::optional<std::int64_t> place;
    int framesOutOfStep = 0;
};

}  // namespace kz
