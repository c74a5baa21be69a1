#include <set>

#include "Bench.h"
#include "PaintedFrames.h"
#include "app/activities/ActivityController.h"
#include "catalogue/Catalogue.h"
#include "drive/Places.h"
#include "players/Players.h"

namespace kz {
namespace {

struct BenchedGame {
    std::string theme;
    std::string type;
    std::string edition;
};

// Every finished game, in the first of these editions that lists its theme.
std::vector<BenchedGame> everyGame() {
    std::vector<BenchedGame> games;
    std::set<std::string> seen;
    for (const auto& [language, edition] : {std::pair{Language::spanish, "spanish"}, {Language::english, "english"}}) {
        for (const Catalogue::Topic& theme : Catalogue::themes(language)) {
            if (!Catalogue::isFinished(theme.key) || !seen.insert(theme.key).second) continue;
            for (const char* type : {"comp", "exp"}) games.push_back({theme.key, type, edition});
        }
    }
    return games;
}

void measureGame(const BenchedGame& game) {
    Driver driver({.machine = {.edition = game.edition}});
    openPlace(driver, "activities", game.theme);
    Bench::PaintedFrames frames;
    startGame(driver, game.theme, game.type, 2);
    frames.milliseconds.clear();
    play(driver, Skill::perfect, 40s);
    const std::string name = game.theme + " " + game.type;
    Bench::atMost(name + ": 99th-percentile frame", Bench::percentile(frames.milliseconds, 0.99), 8, "ms");
    // A speaking game also holds the recogniser.
    Bench::atMost(name + ": resident", Bench::residentMegabytes(), game.type == "comp" ? 100 : 130, "MB");
}

const Bench::Group games("games", [] {
    for (const auto& game : everyGame()) {
        Bench::apart(game.theme + ' ' + game.type, [&] { measureGame(game); });
    }
});

const Bench::Group longUse("long-use", [] {
    Driver driver;
    // One edition's games, in one run of the app.
    auto all = everyGame();
    std::erase_if(all, [](const BenchedGame& game) { return game.edition != "spanish"; });
    Bench::PaintedFrames frames;
    double afterFive = 0;
    for (std::size_t played = 1; played <= 50; ++played) {
        const BenchedGame& game = all.at((played - 1) % all.size());
        startGame(driver, game.theme, game.type, 2);
        play(driver, Skill::perfect, 10s);
        openPlace(driver, "activities", game.theme);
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
