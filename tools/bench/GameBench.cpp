/*
 * Measures whole games played headless through a Driver, as frame time, resident memory and speed
 * against real time. One group takes each finished game apart, painting as it plays and checking
 * the slowest frames and the memory. Another plays fifty games in one process to see whether
 * memory keeps growing, and the last plays without a painter. A PaintedFrames object listens to
 * the frames that the driver steps, so whatever runs while it lives is painted and timed.
 */
#include "Bench.h"
#include "PaintedFrames.h"
#include "app/activities/ActivityController.h"
#include "catalogue/Catalogue.h"
#include "drive/Places.h"
#include "players/Players.h"

namespace kz {
namespace {

void measureGame(const std::string& edition, const std::string& theme, const std::string& type) {
    Driver driver({.machine = {.edition = edition}});
    openPlace(driver, "activities", theme);
    Bench::PaintedFrames frames;
    startGame(driver, theme, type, 2);
    // Starting the game has already added frames to the list; dropping them leaves the percentile
    // to play alone.
    frames.milliseconds.clear();
    play(driver, Skill::perfect, 40s);
    const std::string game = theme + " " + type;
    Bench::atMost(game + ": 99th-percentile frame", Bench::percentile(frames.milliseconds, 0.99), 8, "ms");
    // A speaking game also holds the recogniser.
    Bench::atMost(game + ": resident", Bench::residentMegabytes(), type == "comp" ? 100 : 130, "MB");
}

const Bench::Group games("games", [] {
    for (const auto& game : Bench::finishedGames()) {
        Bench::apart(
            game.name(), [&] { measureGame(game.edition, game.theme, game.type); }, "kivozam-bench-game");
    }
});

const Bench::Group longUse("long-use", [] {
    Driver driver;
    std::vector<Bench::Game> all;
    for (const auto& game : Bench::finishedGames()) {
        if (game.edition == "spanish") all.push_back(game);
    }
    Bench::PaintedFrames frames;
    double afterFive = 0;
    for (std::size_t played = 1; played <= 50; ++played) {
        const Bench::Game& game = all.at((played - 1) % all.size());
        // Takes the games in turn and begins again after the last: with 12 games, the 13th played
        // is index 12 % 12 = 0.
        startGame(driver, game.theme, game.type, 2);
        play(driver, Skill::perfect, 10s);
        openPlace(driver, "activities", game.theme);
        // Emptied after each game, so that the bench's own list of times does not grow over the
        // fifty and pass for growth of the app.
        frames.milliseconds.clear();
        // Read back at the menu, the same state as the final reading. With 200 MB here and 210 MB
        // at the end, the growth is 100 * (210 / 200 - 1) = 5 %.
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
    // The app's clock against the wall clock: 60 s of game time played in 300 ms gives 60 * 1000 /
    // 300 = 200 times real time.
    Bench::atLeast("A whole game without painting", (now() - start).count() * 1000 / spent, 100, "x real time");
});

}  // namespace
}  // namespace kz
