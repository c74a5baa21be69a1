#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/activities/ActivityController.h"
#include "app/activities/fruits/comp/FruitsCompController.h"
#include "players/Players.h"
#include "runtime/core/Tween.h"
#include "support/AppTest.h"

namespace kz {
namespace {

class CatchingTest : public AppTest {};

// At level 1 most of what falls is a decoy, but each run of six drops brings one word, wherever chance puts it in the
// run: a child who catches every word earns three stars in any game, not only in a lucky one.
TEST_F(CatchingTest, EachRunOfSixDropsBringsOneWordAtLevelOne) {
    startGame(launch(), "fruits", "comp", 1);
    auto& model = dynamic_cast<CatchingModel&>(*runningGame()->amodel);
    std::vector<bool> words;
    Owner watching;
    model.newThingToAdd.add(
        &watching, [&](const std::string& thing) { words.push_back(!thing.starts_with(fruitsCatching.decoy)); });
    play(*app, Skill::idle);
    ASSERT_GE(words.size(), 120u);
    // The runs began before the game was watched, at some drop of the first six.
    std::optional<std::size_t> start;
    std::set<std::size_t> placesInRun;
    for (std::size_t first = 0; first < 6 && !start; ++first) {
        std::set<std::size_t> places;
        bool oneInEach = true;
        for (std::size_t run = first; run + 6 <= words.size() && oneInEach; run += 6) {
            const auto word = std::find(words.begin() + run, words.begin() + run + 6, true);
            oneInEach = std::count(words.begin() + run, words.begin() + run + 6, true) == 1;
            places.insert(word - words.begin() - run);
        }
        if (oneInEach) start = first, placesInRun = places;
    }
    ASSERT_TRUE(start) << "no run of six drops without a word or with two";
    // Not always at the same place in the run.
    EXPECT_GT(placesInRun.size(), 1u);
}

// Fruit goes into the cauldron over its rim: a fruit that the cauldron meets by its side, level with its belly,
// has fallen past it and is not caught, while one that comes onto its rim is.
TEST_F(CatchingTest, TheCauldronCatchesOverItsRimAndNotBySide) {
    startGame(launch(), "fruits", "comp", 3);
    auto& view = dynamic_cast<CatchingView&>(*runningGame()->aview);
    ASSERT_TRUE(app->waitUntil([&] { return !view.falling.empty(); }));
    const Ref<MovieClip> fruit = view.falling.front();
    killTweens(*fruit);
    ASSERT_TRUE(app->grab(view.character));
    const Rect cauldron = view.character->child("cauldron").stageBounds();
    // Moves the fruit so that its box on the stage has its top left corner there.
    const auto put = [&](Point corner) {
        const Rect box = fruit->stageBounds();
        const Point from = fruit->parent()->globalToLocal({box.x, box.y});
        const Point to = fruit->parent()->globalToLocal(corner);
        fruit->setPosition({fruit->x + to.x - from.x, fruit->y + to.y - from.y});
    };
    const auto caught = [&] { return std::ranges::find(view.falling, fruit) == view.falling.end(); };
    const double width = fruit->stageBounds().width;
    put({cauldron.right() - width / 4, cauldron.center().y});
    app->wait(300ms);
    EXPECT_FALSE(caught()) << "beside its belly";
    put({cauldron.center().x - width / 2, cauldron.y - width * 0.9});
    app->wait(100ms);
    EXPECT_TRUE(caught()) << "coming onto its rim";
}

}  // namespace
}  // namespace kz
