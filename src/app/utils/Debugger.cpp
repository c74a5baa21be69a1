/*
 * Keeps the latest messages in one queue and, once armed, draws that queue in a text field over
 * the stage. log, warn and stackTrace all end in keep, which trims the queue and redraws the
 * console if it is open. The queue lives outside Console, so messages logged before the runtime
 * exists are still there when the log is first shown.
 */
#include "app/utils/Debugger.h"

#include <cstdio>

#include "app/model/constants/Constants.h"
#include "app/utils/Misc.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace kz::Debugger {
namespace {

std::deque<std::string> messages;

// The log shown over the app. It takes no touches, so the app stays usable under it.
class Console : public Owner {
public:
    void arm(Stage& stage) {
        // Dropping the earlier listeners first keeps a second arm from toggling twice on one
        // press, which would show and hide the log at once.
        cancelAll();
        host = &stage;
        stage.resized.add(this, &Console::refresh);
        stage.on(Event::pointerDown).add(this, [this] { pressedAt = now(); });
        stage.on(Event::pointerUp).add(this, [this] {
            // The press is judged on release and must exceed the limit after rounding: 3000.4 ms
            // counts as 3000 and does nothing, 3000.6 ms counts as 3001 and toggles.
            if (std::chrono::round<std::chrono::milliseconds>(now() - pressedAt) > TIME_TO_DISPLAY_CONSOLE) toggle();
        });
    }

    void disarm() {
        cancelAll();
        if (field) toggle();
    }

    void refresh() {
        if (!field) return;
        std::string text = "[TF CONSOLE LOG (last " + std::to_string(MAXLINES) + ")]";
        for (const std::string& message : messages) text += '\n' + message;
        field->setText(text);
        field->setWidth(host->size().width);
        // A log taller than the stage runs off the top, so that its newest line shows.
        field->y = std::min(0.0, host->size().height - field->height());
        host->addChild(field);
    }

private:
    void toggle() {
        // Clearing the field along with its removal turns refresh into a no-op while the log is
        // hidden.
        if (field) return std::exchange(field, nullptr)->removeFromParent();
        field = make<TextField>(TextFormat{.size = 16});
        field->setWordWrap(true);
        field->setAutoSize(AutoSize::left);
        field->filters = {{.color = 0xFFFFFF, .blur = 14, .strength = 200}};
        field->touchable = false;
        refresh();
    }

    Stage* host = nullptr;
    Ref<TextField> field;
    Seconds pressedAt{};
};

Console& console() {
    return Runtime::current().service<Console>();
}

bool armed = false;

void keep(std::string message) {
    messages.push_back(std::move(message));
    if (messages.size() > MAXLINES) messages.pop_front();
    if (armed && Runtime::exists()) console().refresh();
}

}  // namespace

void log(std::string message, bool important) {
    const bool echoes = DEBUG_MODE == HIGH || (DEBUG_MODE == LOW && important);
    if (echoes && !Constants::APP_STORE_VERSION) std::fprintf(stderr, "%s\n", message.c_str());
    // The message is moved away here, so the echo has to come first. Messages that are not echoed
    // are kept all the same.
    keep(std::move(message));
}

void warn(std::string message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    keep(std::move(message));
}

void stackTrace(const std::string& message, bool important) {
    log(message + ' ' + Misc::getStackTrace(), important);
}

const std::deque<std::string>& history() {
    return messages;
}

void switchConsoleLogEnabled(Stage& stage) {
    armed = true;
    console().arm(stage);
}

void disableStageConsoleLog() {
    armed = false;
    console().disarm();
}

}  // namespace kz::Debugger
