/*
 * Measures drawing and running a busy scene and scrolling a real page, against targets for a
 * phone's and a tablet's screen size. BusyScene supplies the load: a backdrop and moving sprites,
 * placed from the current time alone. timeFrames runs a step and paints its result into an image;
 * the last two groups time the scene without painting, and the processor use of a scene that does
 * not move.
 */
#include <QTemporaryDir>
#include <ctime>

#include "Bench.h"
#include "drive/Places.h"
#include "platform/backends/qt/painting/Canvas.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/headless/HeadlessPlatform.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"

namespace kz {
namespace {

constexpr int spriteCount = 40;
constexpr double sceneHeight = 768;
constexpr double spriteSize = 130;
// Ten seconds' worth of frames.
constexpr int measuredFrames = 10 * framesPerSecond;

// Overlapping petals with a gradient, about as much work to draw as a word's picture.
VisualPtr flower(int petals, const std::string& ground, Point size) {
    // The origin is the middle of the box, so petals turn about the centre. A petal reaches from
    // 26 - 23 = 3 to 26 + 23 = 49 and stays inside the half width of 50 at any angle.
    std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100"><radialGradient id="g" cx=".5" cy=".5" r=".5">)"
        R"(<stop stop-color="#fd4"/><stop offset="1" stop-color="#e47"/></radialGradient>)" +
        ground;
    for (int petal = 0; petal < petals; ++petal) {
        svg += R"svg(<ellipse cx="26" rx="23" ry="9" fill="url(#g)" transform="rotate()svg" +
               std::to_string(360 * petal / petals) + ")\"/>";
    }
    return platform().graphics->drawing("flower", std::make_shared<Bytes>(svg + "</svg>"), size.x, size.y);
}

// A backdrop and sprites, of which a quarter turn or scale as they move.
class BusyScene : public Sprite {
public:
    // The scene is 768 units high on any screen and as wide as the screen's shape asks: 1334x750
    // gives a width of about 1366 and a scale of 750 / 768.
    explicit BusyScene(Size size) : sceneWidth(sceneHeight * size.width / size.height) {
        setScale(size.height / sceneHeight);
        add<Bitmap>()->setVisual(
            flower(30, R"(<rect x="-50" y="-50" width="100" height="100" fill="#8cf"/>)", {sceneWidth, sceneHeight}));
        for (int index = 0; index < spriteCount; ++index) {
            sprites.push_back(add<Bitmap>());
            // Petal counts run from 10 to 49, so no two sprites share a drawing. The shift by half
            // the size puts the picture's middle on the sprite's position, about which it then
            // turns and scales.
            sprites.back()->setVisual(flower(10 + index, "", {spriteSize, spriteSize}),
                                      Matrix::translation(Point{spriteSize, spriteSize} * -0.5));
        }
        // Gives the sprites their places even if play is never called, as for the still screen.
        arrange();
    }

    void play() { Runtime::current().enterFrame.add(this, &BusyScene::arrange); }

private:
    void arrange() {
        for (int index = 0; index < spriteCount; ++index) {
            // One second apart from sprite to sprite, which spreads them along the same path.
            const double time = now().count() + index;
            Bitmap& sprite = *sprites[index];
            sprite.setPosition(
                {sceneWidth * (0.5 + 0.45 * std::sin(time * 0.7)), sceneHeight * (0.5 + 0.42 * std::cos(time * 1.1))});
            // Of 40 sprites, 5 turn (0, 8, 16, 24, 32) and 5 others scale (4, 12, 20, 28, 36).
            if (index % 8 == 0) sprite.rotation = time * 90;
            if (index % 8 == 4) sprite.setScale(1 + 0.4 * std::sin(time * 3));
        }
    }

    double sceneWidth;
    std::vector<Ref<Bitmap>> sprites;
};

void timeFrames(const std::string& what, double targetMs, const std::function<void()>& step) {
    const Size size = stage().size();
    // Kept across the frames, so that an update can build on the one before.
    Canvas canvas;
    QImage screen(size.width, size.height, QImage::Format_RGB32);
    std::vector<double> times(measuredFrames);
    // A sample covers the step, the update and the painting, which together have to fit in the
    // target.
    std::ranges::generate(times, [&] {
        return Bench::millisecondsFor([&] {
            step();
            canvas.update(stage().scene(), screen.size());
            canvas.repaint(screen);
        });
    });
    const std::string name = what + " at " + std::to_string(size.width) + "x" + std::to_string(size.height);
    Bench::atMost(name + ", median", Bench::percentile(times, 0.5), targetMs, "ms");
    Bench::atMost(name + ", 99th percentile", Bench::percentile(times, 0.99), targetMs, "ms");
}

void measureFrames(Size size, double targetMs) {
    // Has to exist before stage() is used, and last until the frames are timed.
    HeadlessPlatform machine({.size = size});
    stage().add<BusyScene>(size)->play();
    timeFrames("Busy frame", targetMs, [&] { machine.runtime().step(); });
}

// A finger goes up and down the method tab of the parents area.
void measureScrolling(Size size, double targetMs) {
    Driver driver({.machine = {.size = size}});
    openPlace(driver, "parents");
    driver.tap("tab4");
    const double middle = size.height / 2.0;
    // The finger goes down at the low end of its path. For a height of 1334 the middle is 667, and
    // the moves below range from 667 * 0.3 = 200 to 667 * 1.7 = 1134.
    driver.window().press({10, middle * 1.7});
    timeFrames("Scrolling frame", targetMs, [&] {
        driver.window().move({10, middle * (1 + 0.7 * std::cos(2 * now().count()))});
        driver.wait(0s);
    });
}

const Bench::Group frames("frames", [] {
    measureFrames({1334, 750}, 8);
    measureFrames({2048, 1536}, 16);
});
const Bench::Group phoneScrolling("scrolling-phone", [] { measureScrolling({750, 1334}, 8); });
const Bench::Group tabletScrolling("scrolling-tablet", [] { measureScrolling({1536, 2048}, 16); });

const Bench::Group headless("headless", [] {
    HeadlessPlatform machine;
    stage().add<BusyScene>(stage().size())->play();
    const double spent = Bench::millisecondsFor([&] {
        while (now() < 90s) machine.runtime().step();
    });
    // The scene's time against real time: 90 seconds of scene in 900 ms is exactly 100.
    Bench::atLeast("Busy scene without painting", now().count() * 1000 / spent, 100, "x real time");
});

// The desktop's own loop and window, on a screen that is only memory.
const Bench::Group still("still", [] {
    const QTemporaryDir home;
    // The screen type and the data folders must be set before the desktop starts and reads them.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"}) qputenv(folder, home.path().toLocal8Bit());
    runOnDesktop("spanish", {.size = Size{1334, 750}}, [] {
        const auto scene = stage().add<BusyScene>(stage().size());
        // The first second, with the work of starting, is left out of the measurement. The scene's
        // play is not called, so nothing in it moves.
        scene->after(1s, [scene = scene.get()] {
            // Both clocks are read when this callback is created, at the start of the five
            // seconds. One percent of them is 0.05 seconds of processor time.
            scene->after(5s, [since = now(), used = std::clock()] {
                const double busy = static_cast<double>(std::clock() - used) / CLOCKS_PER_SEC;
                Bench::atMost("Still screen", 100 * busy / (now() - since).count(), 1, "% of a core");
                // Ends the desktop's loop, without which runOnDesktop would not return.
                Runtime::current().exit();
            });
        });
    });
});

}  // namespace
}  // namespace kz
