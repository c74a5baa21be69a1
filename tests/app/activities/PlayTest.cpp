#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "app/activities/ActivityCatalogue.h"
#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/DropView.h"
#include "catalogue/Catalogue.h"
#include "players/Players.h"
#include "runtime/core/Random.h"
#include "support/AppTest.h"

namespace kz {
namespace {

// Every run plays the same cases: each game at each of its levels, in every edition that lists its theme, and once
// more under random input at each level, in one of those editions.
struct Game {
    std::string theme;
    std::string type;
    int level = 1;
    std::string edition;
};

std::vector<std::string> editionsOf(const std::string& theme) {
    std::vector<std::string> editions;
    for (const Language language : allLanguages) {
        if (Catalogue::find(language, theme)) editions.emplace_back(editionName(language));
    }
    return editions;
}

// With `inEveryEdition` false, the edition of each case turns with the theme's place and the level, so that every
// edition is played under random input.
std::vector<Game> everyGame(bool inEveryEdition) {
    std::vector<Game> games;
    std::size_t place = 0;
    for (const std::string& theme : themesWithGames()) {
        const std::vector<std::string> editions = editionsOf(theme);
        for (const char* type : {"comp", "exp"}) {
            for (int level = 1; level <= 3; ++level) {
                if (!inEveryEdition) {
                    const std::size_t turn = (place + static_cast<std::size_t>(level)) % editions.size();
                    games.push_back({theme, type, level, editions.at(turn)});
                    continue;
                }
                for (const std::string& edition : editions) games.push_back({theme, type, level, edition});
            }
        }
        ++place;
    }
    return games;
}

// What a perfect player can always reach. At level 1 of beach two ticks in three bring a fish, so a game brings
// between about 13 and 31 pieces where three stars need 18; its own test holds that every one is gathered. At level 1
// of forest animals only the trapped half of the animals that come can be freed, about 10 to 26 in a game, and of
// adjectives three fish in four are dead, so that about 14 to 32 live ones swim by.
int mostStars(const Game& game) {
    const bool byChance = game.theme == "beach" || game.theme == "forestAnimals" || game.theme == "adjectives";
    return byChance && game.type == "comp" && game.level == 1 ? 2 : 3;
}

// A wrong player earns no good answer in a game of dragging, which is played wrong at level 1 too, after one right
// answer. The scanners of beach and space still let it earn a few, short of a star.
bool dragging() {
    return dynamic_cast<const DropView*>(runningGame()->aview.get()) != nullptr;
}

void PrintTo(const Game& game, std::ostream* out) {
    *out << game.theme << '_' << game.type << '_' << game.level << '_' << game.edition;
}

// A theme is played once its games are registered and the editions call it finished; a theme with only one of the two
// would be left out of the store or out of this test.
TEST(GameRegistryTest, HoldsTheGamesOfTheFinishedThemesAndNoOther) {
    std::vector<std::string> registered = themesWithGames();
    std::vector<std::string> finished = Catalogue::finishedThemes();
    std::ranges::sort(registered);
    std::ranges::sort(finished);
    EXPECT_EQ(registered, finished);
    for (const std::string& theme : registered) EXPECT_FALSE(editionsOf(theme).empty()) << theme;
}

class PlayTest : public AppTest, public testing::WithParamInterface<Game> {
protected:
    void start() { startGame(*app, GetParam().theme, GetParam().type, GetParam().level); }

    void replay() {
        // The first score screen has a tutorial, shown once the count of good answers ends, which a tap sends away. A
        // long count may still run: the first tap then ends it and brings the tutorial, which a second sends away.
        app->wait(6s);
        app->tap(Point{5, 5});
        app->wait(1s);
        if (const DisplayObject* tutorial = Driver::find("tutoTitle"); tutorial && tutorial->isShown()) {
            app->tap(Point{5, 5});
        }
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

// The same games under random input.
class RandomPlayTest : public PlayTest {};

TEST_P(PlayTest, RewardsOnlyRightAnswers) {
    const Game& game = GetParam();
    launch({.machine = {.edition = game.edition, .size = game.level == 2 ? Size{1024, 768} : Size{1334, 750}}});
    start();
    const PlayResult perfect = play(*app, Skill::perfect);
    EXPECT_GE(perfect.stars, mostStars(game)) << perfect.good << " good answers";
    // Two stars bring 6 chilis a level, three bring 8.
    EXPECT_EQ(perfect.chilis, (perfect.stars == 3 ? 8 : 6) * game.level);
    // Nor is it ever blamed: a careful child who gets everything right has no mistake to be shown in the parents' area.
    EXPECT_EQ(perfect.wrong, 0);
    EXPECT_EQ(perfect.errors, 0);

    if (game.level > 1 || dragging()) {
        replay();
        // A wrong player earns nothing, neither from the start nor after a right answer, when the next is asked: a
        // game that then offers only what is asked would reward whatever is done.
        int goodBefore = 0;
        while (game.level == 1 && goodBefore == 0) {
            ASSERT_FALSE(runningGame()->finished);
            goodBefore = play(*app, Skill::perfect, 100ms, true).good;
        }
        const PlayResult wrong = play(*app, Skill::wrong);
        EXPECT_TRUE(wrong.finished);
        ASSERT_TRUE(runningGame()) << "the game was left for " << Driver::screen();
        EXPECT_EQ(wrong.good, goodBefore) << "good answers of the wrong player";
        EXPECT_EQ(wrong.stars, 0) << wrong.good << " good answers";
        // A game whose rules book no mistake has none to show, even to one who gets every answer wrong.
        if (booksWrongAnswers(*runningGame()->aview)) {
            EXPECT_GT(wrong.wrong, 0);
        } else {
            EXPECT_EQ(wrong.wrong, 0);
            EXPECT_EQ(wrong.errors, 0);
        }
    }

    // A child who never touches the screen earns nothing, and is blamed for nothing in the parents' area.
    replay();
    const PlayResult idle = play(*app, Skill::idle);
    EXPECT_TRUE(idle.finished);
    EXPECT_EQ(Driver::screen(), "ScoresView");
    EXPECT_EQ(idle.good, 0);
    EXPECT_EQ(idle.wrong, 0);
    EXPECT_EQ(idle.errors, 0);
    EXPECT_EQ(idle.stars, 0);
    // Nothing of the game goes on under the score screen.
    app->wait(6s);
    app->takeSounds();
    app->wait(25s);
    EXPECT_EQ(app->takeSounds(), std::vector<std::string>{});
}

TEST_P(RandomPlayTest, SurvivesRandomInputAndInterruptions) {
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

INSTANTIATE_TEST_SUITE_P(Every, PlayTest, testing::ValuesIn(everyGame(true)), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Every, RandomPlayTest, testing::ValuesIn(everyGame(false)), testing::PrintToStringParamName());

}  // namespace
}  // namespace kz
