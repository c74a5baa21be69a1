/*
 * Reads the programs' options into a plain structure, and refuses the first argument that makes no
 * sense by throwing a sentence that can be shown to the user.
 */
#include "platform/desktop/CommandLine.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace kz {
namespace {

constexpr int shortestSide = CommandLine::shortestSide;
constexpr int longestSide = CommandLine::longestSide;

std::optional<int> sideFrom(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    // The number must fill the whole text: "750px" stops early and is refused, as are an empty
    // text and a number too large for an int.
    if (error != std::errc() || end != text.end() || side < shortestSide || side > longestSide) return std::nullopt;
    return side;
}

Size sizeFrom(std::string_view text) {
    const std::size_t cross = text.find('x');
    // For "1334x750" the cross is at 4, which leaves "1334" and "750". Without a cross this takes
    // the whole text, and the missing height then refuses it.
    const auto width = sideFrom(text.substr(0, cross));
    const auto height = cross == std::string_view::npos ? std::nullopt : sideFrom(text.substr(cross + 1));
    if (width && height) return {*width, *height};
    throw std::invalid_argument("--size takes WxH, each from " + std::to_string(shortestSide) + " to " +
                                std::to_string(longestSide) + ", not \"" + std::string(text) + "\"");
}

}  // namespace

CommandLine CommandLine::parse(std::span<const std::string_view> arguments) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--size") {
            // Takes the next argument whatever it is. When there is none, the empty text makes
            // `sizeFrom` throw. A later --size replaces an earlier one.
            line.size = sizeFrom(++i < arguments.size() ? arguments[i] : "");
        } else if (arguments[i] == "--fullscreen") {
            line.fullscreen = true;
        } else if (arguments[i] == "--help") {
            line.help = true;
        } else if (arguments[i] == "--version") {
            line.version = true;
        } else {
            throw std::invalid_argument("Unknown option " + std::string(arguments[i]) + "; try --help");
        }
    }
    return line;
}

}  // namespace kz
