/*
 * Runs a script against the app in a real Qt window, from inside the desktop's event loop. The
 * driver's actions collect in `hands`, and each request for a frame first sends them to the window
 * as Qt events. The frame is then either stepped directly or awaited from the desktop's timer. An
 * exception is stored until the loop has ended and thrown again from there.
 */
#include "window/WindowDriver.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include "platform/Mailbox.h"
#include "platform/desktop/DesktopPlatform.h"
#include "window/VirtualMicrophone.h"

namespace kz {
namespace {

using Kind = WindowEvent::Kind;

// The error text in nextFrame repeats this value, so change both together.
constexpr std::chrono::milliseconds longestFrameWait = 20s;

// Holds timers back while it lives. Qt runs its events while it opens a microphone, and the desktop's timer must not
// start a frame inside one of ours.
class TimersHeld : public QObject {
public:
    TimersHeld() { QCoreApplication::instance()->installEventFilter(this); }

private:
    // True discards the event for whichever object it was meant; a repeating timer simply fires
    // again at its next interval.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Timer; }
};

// The stage lies in the middle of the window.
void sendPointer(QWindow& window, QEvent::Type type, Point onStage) {
    const Size shown = stage().size();
    const QPointF fromMiddle(onStage.x - shown.width / 2.0, onStage.y - shown.height / 2.0);
    // Stage points count device pixels, window positions logical ones. With a 400x800 stage, a
    // 500x500 window and ratio 2, (300, 200) is (100, -200) from the middle and lands at (250 +
    // 50, 250 - 100) = (300, 150).
    const QPointF at = QPointF(window.width(), window.height()) / 2 + fromMiddle / window.devicePixelRatio();
    QMouseEvent event(type, at, window.mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
}

void sendKey(QWindow& window, int key, Qt::KeyboardModifiers modifiers = {}, const std::string& text = "") {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, modifiers, QString::fromStdString(text));
        QCoreApplication::sendEvent(&window, &event);
    }
}

}  // namespace

void WindowDriver::run(const std::string& edition, Size size,
                       const std::function<void(Driver&, WindowDriver&)>& script) {
    std::exception_ptr failure;
    const auto perform = [&] {
        try {
            WindowDriver desk(size);
            Driver driver(
                desk.hands, [&desk] { desk.nextFrame(); }, edition);
            driver.voice = [language = languageOf(edition)](const std::string& text) {
                VirtualMicrophone::say(language, text);
            };
            script(driver, desk);
            // Reached only if the script returned normally, so its own exception takes precedence
            // over collected errors.
            if (Driver::errors() > 0) throw std::runtime_error(driver.errorTexts());
        } catch (...) {
            // Exceptions must not travel through Qt's event loop.
            failure = std::current_exception();
        }
        // Needed after success and failure alike, and comes once the driver and desk are
        // destroyed.
        Runtime::current().exit();
    };
    // The script waits inside the event loop, so the desktop's own timer goes on running and painting frames.
    runOnDesktop(edition, {.size = size}, [&] { QTimer::singleShot(0, perform); });
    if (failure) std::rethrow_exception(failure);
}

void WindowDriver::nextFrame() {
    Runtime& runtime = Runtime::current();
    if (runtime.hasExited()) throw std::runtime_error("The app has ended");
    // Input goes first, so that the coming frame can react to it.
    deliverInput();
    if (!realTime && !platform().mailbox->hasJobs()) {
        {
            // The inner block releases the timers before processEvents below.
            const TimersHeld held;
            runtime.step();
        }
        return QCoreApplication::processEvents();
    }
    // The desktop's timer brings the frame; one that never comes fails the script rather than hanging it.
    QTimer waking;
    // WaitForMoreEvents sleeps until something happens; this tick wakes it at least every second
    // to check the limit.
    waking.start(1s);
    const QDeadlineTimer limit(longestFrameWait);
    for (const auto frame = runtime.frameNumber(); runtime.frameNumber() == frame;) {
        if (limit.hasExpired()) throw std::runtime_error("No frame came for 20 s");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void WindowDriver::deliverInput() {
    auto& window = dynamic_cast<QWindow&>(*platform().window);
    for (const WindowEvent& event : hands.takeEvents()) {
        switch (event.kind) {
            case Kind::pointerDown: sendPointer(window, QEvent::MouseButtonPress, event.position); break;
            case Kind::pointerMove: sendPointer(window, QEvent::MouseMove, event.position); break;
            case Kind::pointerUp: sendPointer(window, QEvent::MouseButtonRelease, event.position); break;
            // No real key applies, so the text alone carries the input.
            case Kind::text: sendKey(window, Qt::Key_unknown, {}, event.text); break;
            case Kind::keyDown:
                if (event.key == Key::back) sendKey(window, Qt::Key_Escape);
                if (event.key == Key::erase) sendKey(window, Qt::Key_Delete);
                if (event.key == Key::selectAll) sendKey(window, Qt::Key_A, Qt::ControlModifier);
                break;
            default: break;
        }
    }
}

}  // namespace kz
