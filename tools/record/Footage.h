#pragma once

#include "platform/Bytes.h"
#include "platform/Scene.h"
#include "runtime/core/Numbers.h"

namespace kz::record {

// What was seen and heard. The pictures are not painted yet, so taking more than is used costs little.
struct Footage {
    static constexpr int picturesPerSecond = 30;

    Size size;
    std::vector<Scene> pictures;
    // Left and right in turn.
    std::vector<std::int16_t> sound;

    [[nodiscard]] Seconds length() const { return Seconds(static_cast<double>(pictures.size()) / picturesPerSecond); }
    // Drops what comes later, and fades the sound out.
    void endAt(Seconds end);
    // As an MP4 file that can be streamed: H.264 and AAC. Needs the runtime that it was taken in.
    [[nodiscard]] Bytes encode() const;
};

}  // namespace kz::record
