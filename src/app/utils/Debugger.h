#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <sstream>
#include <string>

namespace kz {
class Stage;
}

// The app's log: keeps the latest messages, echoes them to standard error and can show them over the app.
namespace kz::Debugger {

// Which messages are echoed: all, the important ones, or none. A store build echoes none but warnings.
enum Level { HIGH, LOW, NO_DEBUG };
inline Level DEBUG_MODE = NO_DEBUG;

inline constexpr std::size_t MAXLINES = 64;
inline constexpr std::chrono::milliseconds TIME_TO_DISPLAY_CONSOLE{3000};

void log(std::string message, bool important = false);
// A warning for whoever set this copy up, such as a setting that is refused: echoed in every build, at every level.
void warn(std::string message);
// Logs the message, a blank and the call stack.
void stackTrace(const std::string& message, bool important = false);

// Logs the values as one message, with blanks between them.
template <class First, class... Others>
void logMult(const First& first, const Others&... others) {
    std::ostringstream message;
    message << std::boolalpha << first;
    ((message << ' ' << others), ...);
    log(message.str());
}

// Oldest first.
const std::deque<std::string>& history();

// From now on a long press anywhere shows or hides the log over the app.
void switchConsoleLogEnabled(Stage& stage);
void disableStageConsoleLog();

}  // namespace kz::Debugger
