#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kz {

// How a tween or a keyframe moves from its start to its end. `hold` jumps at the end.
enum class Ease : std::uint8_t {
    linear,
    hold,
    quadIn,
    quadOut,
    quadInOut,
    cubicIn,
    cubicOut,
    cubicInOut,
    sineIn,
    sineOut,
    sineInOut,
    expoOut,
    backIn,
    backOut,
    bounceOut,
    elasticOut,
};

// Progress 0..1 to eased progress, exactly 0 and 1 at the ends.
double eased(Ease ease, double progress);

std::optional<Ease> easeNamed(std::string_view name);

}  // namespace kz
