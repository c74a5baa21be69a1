#pragma once

#include <mutex>

#include "pack/build/Fonts.h"
#include "pack/pictures/Svg.h"

class QFont;

namespace kz::pack {

// Turns the text of a drawing into outlines, so that it looks the same whatever fonts a machine has.
class Lettering {
public:
    explicit Lettering(std::vector<FontFile> fonts) : fonts(std::move(fonts)) {}

    // Makes a <text> element, with any <tspan> in it, a group of paths.
    void outline(svg::Node text) const;

private:
    [[nodiscard]] QFont fontOf(svg::Node node) const;

    std::vector<FontFile> fonts;
    mutable std::mutex mutex;
    mutable std::vector<std::string> families;
};

}  // namespace kz::pack
