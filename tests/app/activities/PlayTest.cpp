#include "app/activities/ActivityController.h"
#include "catalogue/Catalogue.h"
#include "players/Players.h"
#include "runtime/core/Random.h"
#include "support/AppTest.h"

namespace kz {
namespace {

struct Game {
    std::string theme;
    std::string type;
    int level;
    std::string edition;
};

// Every game at every level. The editions take turns, so that each game is also played in each of them.
std::vector<Game> everyGame() {
    std::vector<Game> games;
    std::size_t turn = 0;
    for (const Catalogue::Topic& theme : Catalogue::themes(Language::english)) {
        if (!Catalogue::isFinished(theme.key)) continue;
        for (const char* type : {"comp", "exp"}) {
            for (int level = 1; level <= 3; ++level) {
                const Language language = allLanguages.at((turn + level) % allLanguages.size());
                const bool offered = Catalogue::find(language, theme.key);
                games.push_back(
                    {theme.key, type, level, std::string(editionName(offered ? language : Language::english))});
            }
        }
        ++turn;
    }
    return games;
}

void PrintTo(const Game& game, std::ostream* out) {
    *out << game.theme << '_' << game.type << '_' << game.level << '_' << game.edition;
}

class PlayTest : public AppTest, public testing::WithParamInterface<Game> {
protected:
    void start() { startGame(*app, GetParam().theme, GetParam().type, GetParam().level); }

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
};

TEST_P(PlayTest, RewardsOnlyRightAnswers) {
    launch({.machine = {.edition = GetParam().edition,
                        .size = GetParam().level == 2 ? Size{1024, 768} : Size{1334, 750}}});
    start();
    const PlayResult perfect = play(*app, Skill::perfect);
    EXPECT_EQ(perfect.stars, 3) << perfect.good << " good answers";
    EXPECT_EQ(perfect.chilis, 8 * GetParam().level);

    if (GetParam().level > 1) {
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
    launch({.machine = {.edition = GetParam().edition, .os = GetParam().level == 3 ? Os::ios : Os::android}});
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
