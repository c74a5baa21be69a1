#include <QElapsedTimer>
#include <ctime>
#include <functional>
#include <thread>

#include "Bench.h"
#include "catalogue/Catalogue.h"
#include "drive/Places.h"
#include "players/Players.h"
#include "window/VirtualMicrophone.h"
#include "window/VirtualScreen.h"
#include "window/WindowDriver.h"

namespace kz {
namespace {

constexpr Size windowSize{1334, 750};
// The menu shrinks away on purpose before anything is loaded.
constexpr double menuClosingMs = 600;

// The finished themes that are measured in this edition (Bench::finishedGames says which).
std::vector<std::string> themesMeasuredIn(const std::string& edition) {
    std::vector<std::string> themes;
    for (const Bench::Game& game : Bench::finishedGames()) {
        if (game.edition == edition && (themes.empty() || themes.back() != game.theme)) themes.push_back(game.theme);
    }
    return themes;
}

double slowestWayToInstructions(Driver& driver, WindowDriver& desk, const std::vector<std::string>& themes) {
    double slowest = 0;
    for (const std::string& theme : themes) {
        for (const char* game : {"comp_2", "exp_2"}) {
            openPlace(driver, "activities", theme);
            std::optional<Point> button;
            driver.waitUntil([&] { return (button = Driver::touchPoint(Driver::find(game))).has_value(); });
            desk.realTime = true;
            // The window catches up with the frames that were hurried through.
            driver.wait(300ms);
            const double spent = Bench::millisecondsFor([&] {
                driver.tap(button.value());
                driver.waitForScreen("ActivityInstructionsView");
            });
            slowest = std::max(slowest, spent - menuClosingMs);
            desk.realTime = false;
        }
    }
    return slowest;
}

// The share of a core, in %, that the whole process takes while `run` runs.
double shareOfACore(const std::function<void()>& run) {
    const std::clock_t used = std::clock();
    const double spent = Bench::millisecondsFor(run);
    const double busy = 1000.0 * static_cast<double>(std::clock() - used) / CLOCKS_PER_SEC;
    return 100 * busy / spent;
}

void measurePlaying(Driver& driver, WindowDriver& desk) {
    openPlace(driver, "themes");
    openPlace(driver, "activities", "numbers020");
    desk.realTime = true;
    driver.wait(1s);
    Bench::atMost("Window: resident in the menus", Bench::residentMegabytes(), 100, "MB");

    startGame(driver, "numbers020", "comp", 2);
    Bench::atMost("Window: playing numbers020 comp", shareOfACore([&] { play(driver, Skill::perfect, 20s); }), 6,
                  "% of a core");
    Bench::atMost("Window: resident in numbers020 comp", Bench::residentMegabytes(), 100, "MB");

    desk.realTime = false;
    Bench::atMost("Window: menu closed to instructions, slowest game",
                  slowestWayToInstructions(driver, desk, themesMeasuredIn("spanish")), 300, "ms");
    startGame(driver, "numbers020", "exp", 2);
    desk.realTime = true;
    driver.wait(2s);
    Bench::atMost("Window: resident in numbers020 exp", Bench::residentMegabytes(), 130, "MB");
}

// The share of a core that the process takes in each of several windows of real time, one after another: their
// median, which a moment of the machine's own business or a rare event of the game does not move.
double restingShare(Driver& driver) {
    constexpr int windows = 5;
    constexpr auto window = 2s;
    std::vector<double> shares;
    for (int count = 0; count < windows; ++count) shares.push_back(shareOfACore([&] { driver.wait(window); }));
    return Bench::percentile(shares, 0.5);
}

// Each finished game left alone after its start: what it moves by itself costs the window this much. Where the
// Spanish edition does not offer them, the way from the menu to their instructions is timed too.
void measureResting(Driver& driver, WindowDriver& desk, const std::string& edition) {
    const std::vector<std::string> themes = themesMeasuredIn(edition);
    if (themes.empty()) return;
    if (edition != "spanish") {
        Bench::atMost("Window: menu closed to instructions, " + edition + " only",
                      slowestWayToInstructions(driver, desk, themes), 300, "ms");
    }
    for (const Bench::Game& game : Bench::finishedGames()) {
        if (game.edition != edition) continue;
        startGame(driver, game.theme, game.type, 2);
        desk.realTime = true;
        driver.wait(1s);
        Bench::atMost("Window: " + game.name() + " at rest, median", restingShare(driver), 6, "% of a core");
        desk.realTime = false;
    }
}

struct Launch {
    double firstPicture = 0;
    double home = 0;
};

// The shipped program, watched at one point of the screen where the splash and home's still backdrop differ.
Launch watchLaunch(const VirtualScreen& screen) {
    const auto probe = [&] { return screen.colorAt(windowSize.width / 4, windowSize.height - 8); };
    Launch launch;
    Color shown = probe();
    QElapsedTimer clock;
    clock.start();
    QProcess program;
    program.start((Bench::buildFolder() / "bin/kivozam-spanish").c_str(), {"--size", "1334x750"});
    for (; clock.elapsed() < 3000; std::this_thread::sleep_for(2ms)) {
        if (const Color next = probe(); std::exchange(shown, next) == next) continue;
        launch.home = static_cast<double>(clock.elapsed());
        if (launch.firstPicture == 0) launch.firstPicture = launch.home;
    }
    program.terminate();
    program.waitForFinished();
    if (launch.firstPicture == 0) throw std::runtime_error("kivozam-spanish showed nothing");
    return launch;
}

const Bench::Group window("window", [] {
    const auto screen = Bench::passingThrough() ? nullptr : std::make_unique<VirtualScreen>(windowSize);
    const auto sound = Bench::passingThrough() ? nullptr : std::make_unique<VirtualMicrophone>();
    // This also leaves an account and a profile, so that the launches go straight home.
    // Played in a program that links what the app links, so that its resident size is the app's.
    Bench::apart(
        "playing", [] { WindowDriver::run("spanish", windowSize, measurePlaying); }, "kivozam-bench-window");
    for (const char* edition : {"spanish", "english", "french"}) {
        Bench::apart(std::string("games at rest in ") + edition, [&] {
            WindowDriver::run(edition, windowSize,
                              [&](Driver& driver, WindowDriver& desk) { measureResting(driver, desk, edition); });
        });
    }

    std::vector<double> firstPictures;
    std::vector<double> homes;
    for (int count = 0; count < 5; ++count) {
        const Launch launch = watchLaunch(*screen);
        firstPictures.push_back(launch.firstPicture);
        homes.push_back(launch.home);
        std::this_thread::sleep_for(200ms);
    }
    Bench::atMost("Window: launch to first picture, median", Bench::percentile(firstPictures, 0.5), 350, "ms");
    Bench::atMost("Window: launch to home, median", Bench::percentile(homes, 0.5), 700, "ms");
});

}  // namespace
}  // namespace kz
