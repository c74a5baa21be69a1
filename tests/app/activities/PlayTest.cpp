#include <chrono>
#include <iostream>

#include "app/activities/ActivityController.h"
#include "catalogue/Catalogue.h"
#include "players/Players.h"
#include "runtime/core/Random.h"
#include "support/AppTest.h"

namespace kz {
namespace {

// Each game is played by each test in every run, at one of its levels and in one of the editions. The choice turns
// with the round, so that three rounds play every level, and the share of the run that play takes grows by four tests
// a theme rather than twelve.
struct Game {
    std::string theme;
    std::string type;
    // Among the finished themes.
    std::size_t place = 0;
};

struct Choice {
    int level;
    std::string edition;
};

// A new round every hour, or the one that the environment names, so that a run can be repeated.
unsigned round() {
    if (const char* chosen = std::getenv("KIVOZAM_PLAY_ROUND")) return static_cast<unsigned>(std::stoul(chosen));
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<unsigned>(std::chrono::duration_cast<std::chrono::hours>(now).count());
}

// The second test plays another level than the first.
Choice choose(const Game& game, unsigned round, unsigned test) {
    const std::size_t turn = game.place + round + (game.type == "exp" ? 1 : 0);
    const int level = static_cast<int>((turn + test) % 3) + 1;
    const Language language = allLanguages.at((turn + static_cast<std::size_t>(level)) % allLanguages.size());
    const bool offered = Catalogue::find(language, game.theme);
    return {level, std::string(editionName(offered ? language : Language::english))};
}

std::vector<Game> everyGame() {
    std::vector<Game> games;
    std::size_t place = 0;
    for (const Catalogue::Topic& theme : Catalogue::themes(Language::english)) {
        if (!Catalogue::isFinished(theme.key)) continue;
        for (const char* type : {"comp", "exp"}) games.push_back({theme.key, type, place});
        ++place;
    }
    return games;
}

// What a perfect player can always reach. At level 1 of beach two ticks in three bring a fish, so a game brings
// between about 13 and 31 pieces where three stars need 18; its own test holds that every one is gathered. At level 1
// of forest animals only the trapped half of the animals that come can be freed, about 10 to 26 in a game, and of
// adjectives three fish in four are dead, so that about 14 to 32 live ones swim by.
int mostStars(const Game& game, int level) {
    const bool byChance = game.theme == "beach" || game.theme == "forestAnimals" || game.theme == "adjectives";
    return byChance && game.type == "comp" && level == 1 ? 2 : 3;
}

void PrintTo(const Game& game, std::ostream* out) {
    *out << game.theme << '_' << game.type;
}

class PlayTest : public AppTest, public testing::WithParamInterface<Game> {
protected:
    // Said in the log and in every failure.
    void choose(unsigned test) {
        const unsigned now = round();
        chosen = kz::choose(GetParam(), now, test);
        const std::string said = "level " + std::to_string(chosen.level) + " in " + chosen.edition + ", round " +
                                 std::to_string(now) + " (KIVOZAM_PLAY_ROUND=" + std::to_string(now) + " repeats it)";
        std::cout << said << '\n';
        trace.emplace(__FILE__, __LINE__, said);
    }

    void start() { startGame(*app, GetParam().theme, GetParam().type, chosen.level); }

    void replay() {
        // The first score screen has a tutorial, which a tap sends away.
        app->wait(6s);
        app->tap(Point{5, 5});
        app->tap("btnReplay");
        ASSERT_TRUE(app->waitUntil([] { return runningGame() && runningGame()->aview->isPlaying(); }));
    }

    void interrupt() {
        switch (Random::index(4)) {
            case 0:
                app->setActive(false);
                app->wait(Seconds(Random::between(0, 12)));
                return app->setActive(true);
            case 1: return app->back();
            default:
                if (DisplayObject* button = Driver::find(Random::index(2) == 0 ? "btnKivoBook" : "btnYes"))
                    app->touch(button);
        }
    }

    Choice chosen{};
    std::optional<testing::ScopedTrace> trace;
};

TEST_P(PlayTest, RewardsOnlyRightAnswers) {
    choose(0);
    launch({.machine = {.edition = chosen.edition, .size = chosen.level == 2 ? Size{1024, 768} : Size{1334, 750}}});
    start();
    const PlayResult perfect = play(*app, Skill::perfect);
    EXPECT_GE(perfect.stars, mostStars(GetParam(), chosen.level)) << perfect.good << " good answers";
    // Two stars bring 6 chilis a level, three bring 8.
    EXPECT_EQ(perfect.chilis, (perfect.stars == 3 ? 8 : 6) * chosen.level);

    if (chosen.level > 1) {
        replay();
        const PlayResult wrong = play(*app, Skill::wrong);
        EXPECT_TRUE(wrong.finished);
        EXPECT_EQ(wrong.stars, 0) << wrong.good << " good answers";
        EXPECT_GT(wrong.wrong, 0);
    }

    replay();
    EXPECT_TRUE(play(*app, Skill::idle).finished);
    EXPECT_EQ(Driver::screen(), "ScoresView");
    // Nothing of the game goes on under the score screen.
    app->wait(6s);
    app->takeSounds();
    app->wait(25s);
    EXPECT_EQ(app->takeSounds(), std::vector<std::string>{});
}

TEST_P(PlayTest, SurvivesRandomInputAndInterruptions) {
    choose(1);
    launch({.machine = {.edition = chosen.edition, .os = chosen.level == 3 ? Os::ios : Os::android}});
    for (int round = 0; round < 16; ++round) {
        if (!runningGame() || runningGame()->finished) start();
        play(*app, round % 4 == 3 ? Skill::perfect : Skill::random, Seconds(Random::between(1, 9)));
        interrupt();
        for (int moves = Random::index(4); moves > 0; --moves) moveAtRandom(*app);
    }
    start();
    EXPECT_GT(play(*app, Skill::perfect, 40s).good, 0);
}

INSTANTIATE_TEST_SUITE_P(Every, PlayTest, testing::ValuesIn(everyGame()), testing::PrintToStringParamName());

}  // namespace
}  // namespace kz
