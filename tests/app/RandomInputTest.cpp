#include <cstdlib>

#include "app/model/account/AccountManager.h"
#include "catalogue/Catalogue.h"
#include "players/Players.h"
#include "runtime/core/Random.h"
#include "support/AppTest.h"

namespace kz {
namespace {

// Aiming at things, as a child does, leads much further into the app than tapping blindly.
void tapSomething(Driver& driver) {
    for (const auto& object : Random::shuffled(Driver::findAll<Sprite>())) {
        if (!object->handCursor && !object->name.starts_with("btn") && Random::index(8) > 0) continue;
        if (const auto point = Driver::touchPoint(object)) return driver.tap(*point);
    }
}

void doAnything(Driver& driver) {
    // Draft content opens the menu of a theme that has no games yet.
    if (Driver::screen() == "ActivitySelectionView" && !Catalogue::isFinished(AccountManager::currentThemeSelected)) {
        return openPlace(driver, "themes");
    }
    switch (Random::index(24)) {
        case 0:
            driver.setActive(false);
            driver.wait(Seconds(Random::between(0, 5)));
            return driver.setActive(true);
        case 1:
            return driver.machine().device().setConnection(Random::index(3) == 0 ? Connection::none
                                                                                 : Connection::local);
        case 2: return driver.type(Random::pick(std::array{"Zoé", " ", "a@b.cd", "<b>&", "12"}));
        case 3:
        case 4:
            // On a first screen, back ends the app.
            if (Driver::screen() != "HomeView" && stage().size().width > stage().size().height) driver.back();
            return;
        case 5: return driver.wait(Seconds(Random::between(0, 6)));
        default: return Random::index(2) == 0 ? tapSomething(driver) : moveAtRandom(driver);
    }
}

// How long to go on after the first tour, in simulated minutes: KIVOZAM_RANDOM_MINUTES, or not at all.
Seconds longerRun() {
    const char* minutes = std::getenv("KIVOZAM_RANDOM_MINUTES");
    return Seconds(minutes ? std::atof(minutes) * 60 : 0);
}

std::vector<std::string> playableThemes(const std::string& edition) {
    std::vector<std::string> themes;
    for (const Catalogue::Topic& theme : Catalogue::themes(languageOf(edition))) {
        if (Catalogue::isFinished(theme.key)) themes.push_back(theme.key);
    }
    return themes;
}

std::string at() {
    return " at " + std::to_string(static_cast<int>(now().count())) + " s";
}

// The seed also picks the shape of the screen, and whether it is Advent, when the calendar opens its doors.
HeadlessOptions machineFor(const std::string& edition, std::uint64_t seed) {
    constexpr std::array screens{Size{1334, 750}, Size{1024, 768}, Size{2436, 1125}};
    constexpr auto advent = std::chrono::sys_days(std::chrono::year(2026) / 12 / 14) + 10h;
    HeadlessOptions machine{.edition = edition, .os = seed % 2 == 0 ? Os::ios : Os::android, .seed = seed};
    machine.size = screens.at(seed / 2 % screens.size());
    if (seed / 6 % 2 == 1) machine.startTime = advent.time_since_epoch();
    return machine;
}

class RandomInputTest : public AppTest, public testing::WithParamInterface<const char*> {};

// --gtest_random_seed=N gives another run; KIVOZAM_RANDOM_MINUTES=N a longer one, through every theme and game.
TEST_P(RandomInputTest, LeadsToNoErrorAndNoDeadEnd) {
    const std::string edition = GetParam();
    const auto seed = static_cast<std::uint64_t>(GTEST_FLAG_GET(random_seed)) + edition.size();
    launch({.machine = machineFor(edition, seed)});
    const auto wander = [this] {
        for (const Seconds end = now() + 30s; now() < end && !Runtime::current().hasExited();) doAnything(*app);
        app->machine().device().setConnection(Connection::local);
    };
    // A step that finds no way on fails the test, with where it was.
    const auto step = [](const std::string& what, const std::function<void()>& action) {
        try {
            action();
            return true;
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what() << ", " << what << at();
            return false;
        }
    };
    // Every place, with random input in each; false if the app was left or a place could not be reached.
    const auto tour = [&](const std::string& theme) {
        if (!step("wandering", wander)) return false;
        for (const std::string place :
             {"profiles", "themes", "activities", "book", "flashcards", "pet", "quiz", "parents"}) {
            if (place == "quiz" && edition != "english") continue;
            if (!step("going to " + place + " of " + theme, [&] { openPlace(*app, place, theme); })) return false;
            if (!step("wandering in " + place, wander) || Runtime::current().hasExited()) return false;
        }
        return true;
    };
    const Seconds end = now() + longerRun();
    for (std::string theme = "toys"; tour(theme) && now() < end;) {
        theme = Random::pick(playableThemes(edition));
        const std::string type = Random::index(2) == 0 ? "comp" : "exp";
        const int level = 1 + Random::index(3);
        const bool played = step("playing " + theme + " " + type + " " + std::to_string(level), [&] {
            startGame(*app, theme, type, level);
            play(*app, Random::index(3) == 0 ? Skill::perfect : Skill::random, Seconds(Random::between(5, 120)));
        });
        if (!played) break;
    }
    RecordProperty("simulatedSeconds", static_cast<int>(now().count()));
    if (HasFailure() || Runtime::current().hasExited()) return;
    startGame(*app, "toys", "exp", 1);
    EXPECT_GT(play(*app, Skill::perfect, 15s).good, 0);
}

INSTANTIATE_TEST_SUITE_P(Every, RandomInputTest, testing::Values("spanish", "french", "english"),
                         [](const auto& edition) { return edition.param; });

}  // namespace
}  // namespace kz
