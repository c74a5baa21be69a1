#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/activities/ActivityController.h"
#include "app/activities/fruits/comp/FruitsCompController.h"
#include "app/utils/Misc.h"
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

// Bottom first, as the stage paints them.
void paintOrder(const DisplayObject& object, std::vector<const DisplayObject*>& order) {
    order.push_back(&object);
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (const auto& child : sprite->children()) paintOrder(*child, order);
    }
}

// Santa holds his sack beside his face, and the next lane runs past it: what falls there goes behind his head, never
// over his face.
TEST_F(CatchingTest, WhatFallsPastSantasHeadGoesBehindIt) {
    startGame(launch(), "toys", "comp", 1);
    auto& view = dynamic_cast<CatchingView&>(*runningGame()->aview);
    std::vector<DisplayObject*> heads;
    Misc::collectShown(*view.character, {"head"}, heads);
    ASSERT_FALSE(heads.empty());
    int crossings = 0;
    for (int frame = 0; frame < 600; ++frame) {
        app->wait(Seconds(1.0 / 60));
        std::vector<const DisplayObject*> order;
        paintOrder(*view.activityView, order);
        const auto place = [&](const DisplayObject* object) {
            return std::ranges::find(order, object) - order.begin();
        };
        for (const Ref<MovieClip>& thing : view.falling) {
            for (const DisplayObject* head : heads) {
                const auto* sprite = dynamic_cast<const Sprite*>(head);
                const DisplayObject* drawn = sprite ? sprite->find("drawnHead") : nullptr;
                if (!thing->stageBounds().intersects((drawn ? *drawn : *head).stageBounds())) continue;
                ++crossings;
                EXPECT_LT(place(thing.get()), place(head)) << thing->name << " is drawn over his face";
            }
        }
    }
    EXPECT_GT(crossings, 0) << "nothing fell past his head";
}

struct CaughtCase {
    const char* theme;
    Skill skill;
};

void PrintTo(const CaughtCase& caught, std::ostream* out) {
    *out << caught.theme << (caught.skill == Skill::wrong ? "_wrong" : "_good");
}

class CaughtThingTest : public AppTest, public testing::WithParamInterface<CaughtCase> {};

// A thing meets the catcher wherever the child holds it, which may be beside the character's face, over it: where a
// caught thing is put to fade, a good one gone into the catcher is off the character's face, and a wrong one thrown
// off it is clear of the face and of the body too.
TEST_P(CaughtThingTest, ACaughtThingFadesOffTheCharacter) {
    const auto [theme, skill] = GetParam();
    const bool good = skill == Skill::perfect;
    startGame(launch({.machine = {.edition = "english"}}), theme, "comp", 2);
    auto& view = dynamic_cast<CatchingView&>(*runningGame()->aview);
    for (int answer = 0; answer < 4; ++answer) {
        // What falls, and so what is caught next, is among these: it leaves those falling and stays on the screen.
        std::map<const DisplayObject*, Ref<DisplayObject>> fell;
        std::vector<Ref<DisplayObject>> caught;
        for (int spell = 0; spell < 400 && caught.empty(); ++spell) {
            for (const auto& thing : view.falling) fell.emplace(thing.get(), thing);
            play(*app, skill, 50ms, true);
            for (const auto& [key, thing] : fell) {
                const bool stillFalling = std::ranges::find(view.falling, thing) != view.falling.end();
                if (!stillFalling && thing->isOnStage() && thing->alpha > 0) caught.push_back(thing);
            }
        }
        ASSERT_FALSE(caught.empty()) << "no catch";
        // Each where it comes to rest.
        std::vector<std::optional<Point>> were(caught.size());
        std::vector<bool> judged(caught.size());
        for (int frame = 0; frame < 60; ++frame) {
            app->wait(Seconds(1.0 / 60));
            for (std::size_t index = 0; index < caught.size(); ++index) {
                const DisplayObject& thing = *caught[index];
                // In its place beside the character, which the child may steer on meanwhile.
                const Point at = thing.position();
                const bool rests = were[index] == at;
                were[index] = at;
                if (judged[index] || !rests || !thing.isOnStage() || thing.alpha <= 0) continue;
                judged[index] = true;
                std::vector<DisplayObject*> parts;
                Misc::collectShown(*view.character, {"head", "face", "body"}, parts);
                ASSERT_FALSE(parts.empty());
                for (const DisplayObject* part : parts) {
                    if (good && part->name == "body") continue;
                    // Of a head, its drawing, without the empty corners of its picture.
                    const auto* sprite = dynamic_cast<const Sprite*>(part);
                    const DisplayObject* drawn = sprite ? sprite->find("drawnHead") : nullptr;
                    const Rect seen = (drawn ? *drawn : *part).stageBounds();
                    EXPECT_FALSE(thing.stageBounds().intersects(seen))
                        << thing.name << " fades over the " << part->name << " after catch " << answer;
                }
            }
        }
        EXPECT_TRUE(std::ranges::any_of(judged, [](bool was) { return was; })) << "no caught thing came to rest";
    }
}

INSTANTIATE_TEST_SUITE_P(Every, CaughtThingTest,
                         testing::Values(CaughtCase{"toys", Skill::wrong}, CaughtCase{"toys", Skill::perfect},
                                         CaughtCase{"fruits", Skill::wrong}, CaughtCase{"fruits", Skill::perfect}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace kz
