#include "Bench.h"
#include "PaintedFrames.h"
#include "app/activities/ActivityController.h"
#include "catalogue/Catalogue.h"
#include "drive/Places.h"
#include "players/Players.h"

namespace kz {
namespace {

// The English edition has every theme; the Spanish one most.
std::vector<std::pair<std::string, std::string>> everyGame(Language edition = Language::spanish) {
    std::vector<std::pair<std::string, std::string>> games;
    for (const Catalogue::Topic& theme : Catalogue::themes(edition)) {
        if (!Catalogue::isFinished(theme.key)) continue;
        for (const char* type : {"comp", "exp"}) games.emplace_back(theme.key, type);
    }
    return games;
}

// In the Spanish edition where it has the game, else in the English one.
void measureGame(const std::string& theme, const std::string& type) {
    const auto spanish = Catalogue::themes(Language::spanish);
    const bool inSpanish = std::ranges::find(spanish, theme, &Catalogue::Topic::key) != spanish.end();
    Driver driver({.machine = {.edition = inSpanish ? "spanish" : "english"}});
    openPlace(driver, "activities", theme);
    Bench::PaintedFrames frames;
    startGame(driver, theme, type, 2);
    frames.milliseconds.clear();
    play(driver, Skill::perfect, 40s);
    const std::string game = theme + " " + type;
    Bench::atMost(game + ": 99th-percentile frame", Bench::percentile(frames.milliseconds, 0.99), 8, "ms");
    // A speaking game also holds the recogniser.
    Bench::atMost(game + ": resident", Bench::residentMegabytes(), type == "comp" ? 100 : 130, "MB");
}

const Bench::Group games("games", [] {
    for (const auto& game : everyGame(Language::english)) {
        Bench::apart(game.first + ' ' + game.second, [&] { measureGame(game.first, game.second); });
    }
});

const Bench::Group longUse("long-use", [] {
    Driver driver;
    const auto all = everyGame();
    Bench::PaintedFrames frames;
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
