#include "Bench.h"
#include "app/activities/ActivityController.h"
#include "catalogue/Catalogue.h"
#include "drive/Places.h"
#include "platform/backends/qt/painting/Canvas.h"
#include "players/Players.h"

namespace kz {
namespace {

using Stopwatch = std::chrono::steady_clock;

// Paints every frame as a window would, and times it from its first step to its last pixel.
class PaintedFrames : public Owner {
public:
    PaintedFrames() {
        Runtime::current().enterFrame.add(this, [this] { begun = Stopwatch::now(); });
        Runtime::current().exitFrame.add(this, &PaintedFrames::paint);
    }

    std::vector<double> milliseconds;

private:
    void paint() {
        const Size size = stage().size();
        if (screen.width() != size.width) screen = QImage(size.width, size.height, QImage::Format_RGB32);
        canvas.update(stage().scene(), screen.size());
        canvas.repaint(screen);
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Stopwatch::now() - begun).count());
    }

    Canvas canvas;
    QImage screen;
    Stopwatch::time_point begun;
};

std::vector<std::pair<std::string, std::string>> everyGame() {
    std::vector<std::pair<std::string, std::string>> games;
    for (const Catalogue::Topic& theme : Catalogue::themes(Language::spanish)) {
        if (!Catalogue::isFinished(theme.key)) continue;
        for (const char* type : {"comp", "exp"}) games.emplace_back(theme.key, type);
    }
    return games;
}

void measureGame(const std::string& theme, const std::string& type) {
    Driver driver;
    openPlace(driver, "activities", theme);
    PaintedFrames frames;
    startGame(driver, theme, type, 2);
    frames.milliseconds.clear();
    play(driver, Skill::perfect, 40s);
    const std::string game = theme + " " + type;
    Bench::atMost(game + ": 99th-percentile frame", Bench::percentile(frames.milliseconds, 0.99), 8, "ms");
    // A speaking game also holds the recogniser.
    Bench::atMost(game + ": resident", Bench::residentMegabytes(), type == "comp" ? 100 : 130, "MB");
}

const Bench::Group games("games", [] {
    for (const auto& game : everyGame()) {
        Bench::apart(game.first + ' ' + game.second, [&] { measureGame(game.first, game.second); });
    }
});

const Bench::Group longUse("long-use", [] {
    Driver driver;
    const auto all = everyGame();
    PaintedFrames frames;
    double afterFive = 0;
    for (std::size_t played = 1; played <= 50; ++played) {
        const auto& [theme, type] = all.at((played - 1) % all.size());
        startGame(driver, theme, type, 2);
        play(driver, Skill::perfect, 10s);
        openPlace(driver, "activities", theme);
        frames.milliseconds.clear();
        if (played == 5) afterFive = Bench::residentMegabytes();
    }
    Bench::atMost("Memory after 50 games, above that after 5", 100 * (Bench::residentMegabytes() / afterFive - 1), 10,
                  "%");
});

const Bench::Group headlessGame("headless-game", [] {
    Driver driver;
    startGame(driver, "numbers020", "comp", 2);
    const Seconds start = now();
    const double spent = Bench::millisecondsFor([&] { play(driver, Skill::perfect); });
    Bench::atLeast("A whole game without painting", (now() - start).count() * 1000 / spent, 100, "x real time");
});

}  // namespace
}  // namespace kz
