/*
 * Turns the command line into DriveOptions, then feeds standard input line by line to one Commands
 * object and prints its answers. Exceptions from reading options, building Commands or running a
 * line end in the same handler, which prints the message with the usage and gives exit status 2.
 * Once the input has ended, the runtime is told to exit and stepped.
 */
#include <algorithm>
#include <charconv>
#include <iostream>

#include "drive/Commands.h"
#include "runtime/core/Text.h"

namespace {

using namespace kz;

constexpr const char* usage =
    "Usage: kivozam-drive [--edition spanish|french|english] [--mode app-store|ad-hoc|debug] [--os android|ios]\n"
    "                     [--lang en] [--size 1334x750] [--seed 1] [--settings FILE] [--data DIR]\n"
    "Reads one command a line and answers each with a line of JSON; docs/architecture.md lists the commands.\n";

// The result refers into `allowed`, which at the calls below is a temporary list, so it must be
// used or copied within the same statement.
const std::string& oneOf(const std::string& value, const std::vector<std::string>& allowed) {
    return allowed[indexAmong(value, allowed)];
}

std::uint64_t wholeNumber(const std::string& text) {
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops quietly at the first character that is no digit, so the second test is what
    // refuses "12x". An empty text, a sign or a number beyond 64 bits fails the first.
    if (error != std::errc{} || end != text.data() + text.size())
        throw std::runtime_error("Not a whole number: " + text);
    return number;
}

Size sizeOf(const std::string& text) {
    constexpr std::uint64_t longestSide = 8192;
    const auto sides = Text::split(text, "x");
    const auto usable = [](const std::string& side) {
        return wholeNumber(side) > 0 && wholeNumber(side) <= longestSide;
    };
    // The limit also keeps std::stoi below within its range: "1334x750" passes, "0x750" and
    // "9000x750" do not.
    if (sides.size() != 2 || !std::ranges::all_of(sides, usable)) throw std::runtime_error("Not a size: " + text);
    return {std::stoi(sides[0]), std::stoi(sides[1])};
}

void setOption(DriveOptions& options, const std::string& name, const std::string& value) {
    HeadlessOptions& machine = options.machine;
    if (name == "--edition")
        machine.edition = oneOf(value, {"spanish", "french", "english"});
    else if (name == "--mode")
        options.mode = oneOf(value, {"app-store", "ad-hoc", "debug"});
    else if (name == "--os")
        machine.os = oneOf(value, {"android", "ios"}) == "ios" ? Os::ios : Os::android;
    else if (name == "--lang")
        machine.language = value;
    else if (name == "--size")
        machine.size = sizeOf(value);
    else if (name == "--seed")
        machine.seed = wholeNumber(value);
    else if (name == "--settings")
        machine.settingsFile = value;
    else if (name == "--data")
        machine.dataHome = value;
    else
        throw std::runtime_error("Unknown option " + name);
    // Comes after the chain, so an unknown name is reported as such even when it has no value.
    if (value.empty()) throw std::runtime_error(name + " needs a value");
}

}  // namespace

int main(int count, char** arguments) try {
    DriveOptions options;
    for (int i = 1; i < count; i += 2) {
        if (std::string_view(arguments[i]) == "--help") {
            std::cout << usage;
            return 0;
        }
        // A name at the end of the line gets an empty value, which setOption refuses.
        setOption(options, arguments[i], i + 1 < count ? arguments[i + 1] : "");
    }
    Commands commands(options);
    for (std::string line; std::getline(std::cin, line);) {
        // Blank lines get no answer. std::endl flushes, so a program at the other end of a pipe
        // can read an answer before it sends the next command.
        if (!Text::trimmed(line).empty()) std::cout << commands.run(line) << std::endl;
    }
    // As when the window is closed: the app saves what it has.
    Runtime::current().exit();
    Runtime::current().step();
    return 0;
} catch (const std::exception& error) {
    std::cerr << "kivozam-drive: " << error.what() << '\n' << usage;
    return 2;
}
