#include <ctime>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include "Bench.h"
#include "drive/Places.h"
#include "platform/backends/qt/painting/Canvas.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/Stage.h"

namespace kz {
namespace {

// Each finished listening game left alone after its start, painted headless at the window's pace: how many frames and
// pixels a second it repaints, and what that and the game cost the process. Free of the window's own costs, and under
// `valgrind --tool=callgrind --instr-atstart=no` counted in instructions, it shows what a change of the painter saves
// even on a busy machine. KIVOZAM_REST_SECONDS sets how long each game is left (10 s).
void measureRestPainting(const Bench::Game& game) {
    Driver driver({.machine = {.edition = game.edition, .size = Size{1334, 750}}});
    openPlace(driver, "activities", game.theme);
    startGame(driver, game.theme, game.type, 2);
    Canvas canvas(Canvas::Pace::easy);
    canvas.drawSlowPicturesAside();
    QImage screen(1334, 750, QImage::Format_RGB32);
    // Steps one frame and paints it; returns the pixels painted.
    const auto paintNext = [&] {
        driver.wait(Seconds(1.0 / framesPerSecond));
        double area = 0;
        for (const QRect& part : canvas.update(stage().scene(), screen.size())) area += pixelsIn(part);
        canvas.repaint(screen);
        return area;
    };
    // The window has painted the game since its start.
    for (int frame = 0; frame < framesPerSecond; ++frame) paintNext();
    double pixels = 0;
    int painted = 0;
    const char* asked = std::getenv("KIVOZAM_REST_SECONDS");
    const int seconds = std::max(1, asked ? std::atoi(asked) : 10);
    const int frames = seconds * framesPerSecond;
    const std::clock_t used = std::clock();
    CALLGRIND_START_INSTRUMENTATION;
    for (int frame = 0; frame < frames; ++frame) {
        const double area = paintNext();
        pixels += area;
        painted += area > 0 ? 1 : 0;
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    const double busy = 1000.0 * static_cast<double>(std::clock() - used) / CLOCKS_PER_SEC;
    std::printf("%-24s painted %3d of %d frames, %6.2f Mpx/s, %6.1f ms of CPU a second\n", game.name().c_str(), painted,
                frames, pixels / seconds / 1e6, busy / seconds);
}

const Bench::Group restPainting("rest-painting", [] {
    for (const auto& game : Bench::finishedGames()) {
        if (game.type == "comp") {
            Bench::apart(
                game.name(), [&] { measureRestPainting(game); }, "kivozam-bench-game");
        }
    }
});

}  // namespace
}  // namespace kz
