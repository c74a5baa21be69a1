/*
 * Reads the command line, then prints the help, prints the version or runs the app on the desktop.
 * Errors go to the standard error stream under the program's name, and the exit status tells a bad
 * command line from a failure while running.
 */
#include <iostream>

#include "app/KivoZam.h"
#include "catalogue/AppVersion.h"
#include "platform/desktop/DesktopPlatform.h"
#include "runtime/display/Stage.h"

// The build defines KIVOZAM_EDITION and KIVOZAM_MODE for this file alone, so the three programs share all the rest.
int main(int count, char** arguments) {
    using namespace kz;
    constexpr const char* program = "kivozam-" KIVOZAM_EDITION;
    constexpr int badUsage = 2;

    CommandLine options;
    try {
        // Skips the first argument, which is the program's own name.
        options = CommandLine::parse(std::vector<std::string_view>(arguments + 1, arguments + count));
    } catch (const std::invalid_argument& error) {
        std::cerr << program << ": " << error.what() << '\n';
        return badUsage;
    }
    try {
        if (options.help) {
            std::cout << "Usage: " << program << " [OPTION]...\n" << CommandLine::optionsHelp;
        } else if (options.version) {
            std::cout << program << ' ' << appVersion(languageOf(KIVOZAM_EDITION)) << '\n';
        } else {
            // The stage is filled in a callback, since it belongs to a runtime that runOnDesktop
            // has to set up first.
            runOnDesktop(KIVOZAM_EDITION, options, [] { stage().add<KivoZam>(KIVOZAM_MODE, KIVOZAM_EDITION); });
        }
    } catch (const std::exception& error) {
        std::cerr << program << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
