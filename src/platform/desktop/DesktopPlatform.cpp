#include "platform/desktop/DesktopPlatform.h"

#include <QDateTime>
#include <QEventLoop>
#include <csignal>
#include <random>

#include "platform/backends/pulse/PulseSpeakers.h"
#include "platform/backends/qt/QtApplication.h"
#include "platform/backends/qt/QtMicrophone.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/RunningInstance.h"
#include "platform/desktop/VideoModule.h"
#include "platform/shared/SharedBackEnds.h"
#include "runtime/core/Runtime.h"

namespace kz {
namespace {

using FrameClock = std::chrono::steady_clock;

constexpr auto framePeriod = std::chrono::duration_cast<FrameClock::duration>(Seconds(1.0 / framesPerSecond));
// A longer gap is a suspended or stopped machine, and the child's game must not have gone on without them.
constexpr auto longestCatchUp = 500ms;
// How long after the last input the window still shows every frame.
constexpr auto touchedFor = 1s;
// Beyond this, in pixels a frame, a move is fast: a frame that moves things no further is left unpainted at an easy
// pace anyway.
constexpr double fastMove = 3;
// The frames that each wake runs, untouched, while things only move: fast, and slowly.
constexpr int fastFramesPerWake = 2;
constexpr int creepingFramesPerWake = 3;

volatile std::sig_atomic_t toldToEnd = 0;

class SystemClock : public Clock {
public:
    [[nodiscard]] std::chrono::milliseconds unixTime() const override {
        return std::chrono::milliseconds(QDateTime::currentMSecsSinceEpoch());
    }
    [[nodiscard]] std::chrono::seconds utcOffset() const override {
        return std::chrono::seconds(QDateTime::currentDateTime().offsetFromUtc());
    }
};

// Qt aborts when it finds no display; the user is better served by a sentence and an exit code.
std::shared_ptr<void> startQtOnScreen() {
    // Nothing here uses OpenGL, whose drivers would cost more memory than the whole app.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    const auto usual = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        std::fprintf(stderr, "%s\n",
                     type == QtFatalMsg ? "Kivo Zam cannot open a window: is there a display?" : qPrintable(message));
        if (type == QtFatalMsg) std::_Exit(EXIT_FAILURE);
    });
    auto qt = startQt(Display::screen);
    qInstallMessageHandler(usual);
    return qt;
}

// A slow machine runs several frames for one picture. While the screen shows no change, each wake runs two frames: a
// still screen wakes half as often. Each wake of an idle machine costs far more than its frame does in a busy one, as
// the caches have gone cold, so once nobody has touched the window for a while, what moves by itself is shown at fewer
// wakes: what moves fast at every second frame, 30 times a second as in a film, for half the work; what only moves or
// fades slowly at every third. The window paints the latter at that pace anyway, leaving the frame after each picture
// unpainted, but it would wake for it. What changes its picture, as a film does, goes on at every frame. Input wakes
// the loop at once, for the next frame and for 60 pictures a second after it.
void runFrames(Runtime& runtime, DesktopWindow& window) {
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    auto due = FrameClock::now();
    // The frames that the last wake planned to run at the next: more than one while the loop rests.
    int framesPlanned = 1;
    auto lastInput = FrameClock::now();
    const auto wakeAt = [&](FrameClock::time_point when) {
        timer.start(std::max(0ms, std::chrono::ceil<std::chrono::milliseconds>(when - FrameClock::now())));
    };
    timer.callOnTimeout([&] {
        if (toldToEnd) runtime.exit();
        const auto woken = FrameClock::now();
        if (woken - due > longestCatchUp) due = woken;
        int frames = 0;
        for (; due <= woken; due += framePeriod, ++frames) runtime.step();
        if (runtime.hasExited()) return loop.quit();
        const bool exposed = window.isExposed();
        // What crept over three frames is painted, however little it moved.
        window.setEasyPace(framesPlanned != creepingFramesPerWake);
        if (exposed) runtime.present();
        int framesToNext = 1;
        if (!exposed || window.showedNoChange()) {
            framesToNext = 2;
        } else if (woken - lastInput > touchedFor) {
            const bool fast = frames > 0 && window.furthestMove() / frames > fastMove;
            if (fast) {
                framesToNext = fastFramesPerWake;
            } else if (window.onlyMovedOrFaded()) {
                framesToNext = creepingFramesPerWake;
            }
        }
        framesPlanned = framesToNext;
        wakeAt(due + (framesToNext - 1) * framePeriod);
    });
    window.onArrival([&] {
        lastInput = FrameClock::now();
        if (std::exchange(framesPlanned, 1) > 1) wakeAt(due);
    });
    const auto forget = qScopeGuard([&] { window.onArrival({}); });
    timer.start(0ms);
    loop.exec();
}

// Where the data folder cannot be made or written, the app still opens: its store tells the family in the window.
Files::Lock holdRunningLock(Files& files) {
    try {
        return files.tryLock(files.folder(Folder::storage) / "running.lock");
    } catch (const std::system_error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        // Holds nothing, but no other instance could save in that folder either.
        return std::make_shared<int>();
    }
}

}  // namespace

void runOnDesktop(const std::string& edition, const CommandLine& options, const std::function<void()>& start) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, [](int) { toldToEnd = 1; });
    const auto qt = startQtOnScreen();

    const FolderLayout layout = FolderLayout::standard(edition);
    Platform platform = sharedBackEnds(layout, openVideoThroughModule, {}, prepareVideoModule);
    // A second instance could not save, and a child would play for nothing: the first one comes to the front instead.
    const std::filesystem::path storage = platform.files->folder(Folder::storage);
    const Files::Lock running = holdRunningLock(*platform.files);
    if (!running) {
        if (RunningInstance::call(storage / "running.socket")) return;
        throw std::runtime_error("This edition is already running, and its window cannot be reached");
    }
    tidyFolders(layout);
    platform.randomSeed = std::random_device()();
    platform.clock = std::make_shared<SystemClock>();
    platform.audio = makePulseSpeakers();
    const auto alerts = std::make_shared<AlertOverlay>(platform.graphics, platform.mailbox);
    const auto window = std::make_shared<DesktopWindow>(alerts);
    platform.window = window;
    platform.microphone = makeQtMicrophone();
    platform.device = std::make_shared<DesktopDevice>(platform, alerts);
    window->open(options.size, options.fullscreen);
    const RunningInstance instance(storage / "running.socket", [&window = *window] { window.bringToFront(); });

    Runtime runtime(std::move(platform));
    start();
    runFrames(runtime, *window);
}

}  // namespace kz
