#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/Geometry.h"

namespace kz {

// What the programs' arguments ask for.
struct CommandLine {
    // Each side of the window, whether asked for here or set by dragging its border, in the desktop's own units.
    static constexpr int shortestSide = 200;
    static constexpr int longestSide = 8192;

    // In the desktop's own units, which are larger than pixels on a high-density screen.
    std::optional<Size> size;
    bool fullscreen = false;
    bool help = false;
    bool version = false;

    // Throws std::invalid_argument, naming the argument that it does not understand.
    static CommandLine parse(std::span<const std::string_view> arguments);

    static constexpr std::string_view optionsHelp =
        "  --size WxH    the size of the window, such as 1334x750\n"
        "  --fullscreen  fill the screen\n"
        "  --help        show this text\n"
        "  --version     show the version\n"
        "\n"
        "Escape goes back.\n";
};

}  // namespace kz
