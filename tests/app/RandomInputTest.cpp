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

class RandomInputTest : public AppTest, public testing::WithParamInterface<const char*> {};

// --gtest_random_seed=N gives another run.
TEST_P(RandomInputTest, LeadsToNoErrorAndNoDeadEnd) {
    const std::string edition = GetParam();
    const auto seed = static_cast<std::uint64_t>(GTEST_FLAG_GET(random_seed)) + edition.size();
    launch({.machine = {.edition = edition, .os = seed % 2 == 0 ? Os::ios : Os::android, .seed = seed}});
    const auto wander = [this] {
        for (const Seconds end = now() + 30s; now() < end && !Runtime::current().hasExited();) doAnything(*app);
        app->machine().device().setConnection(Connection::local);
        return !Runtime::current().hasExited();
    };
    if (!wander()) return;
    for (const std::string place :
         {"profiles", "themes", "activities", "book", "flashcards", "pet", "quiz", "parents"}) {
        if (place == "quiz" && edition != "english") continue;
        openPlace(*app, place, "toys");
        if (!wander()) return;
    }
    startGame(*app, "toys", "exp", 1);
    EXPECT_GT(play(*app, Skill::perfect, 15s).good, 0);
}

INSTANTIATE_TEST_SUITE_P(Every, RandomInputTest, testing::Values("spanish", "french", "english"),
                         [](const auto& edition) { return edition.param; });

}  // namespace
}  // namespace kz
