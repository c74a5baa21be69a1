#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "app/activities/ActivityController.h"
#include "app/activities/seaAnimals/comp/SeaAnimalsCompController.h"
#include "app/utils/Misc.h"
#include "players/Players.h"
#include "runtime/display/BitmapData.h"
#include "support/AppTest.h"
#include "support/Marks.h"
#include "support/Mouths.h"
#include "support/Screens.h"

namespace kz {
namespace {

constexpr const char* swimmers[] = {"dolphin",  "fish",  "jellyfish", "killer_whale", "octopus",
                                    "seahorse", "shark", "turtle",    "whale"};

// The reef as the child plays it: the jewel carried from the chest and let go, and what the game counts.
class SeaAnimalsCompTest : public AppTest {
protected:
    SeaAnimalsCompView& start(int level) {
        startGame(launch({.machine = {.edition = "english"}}), "seaAnimals", "comp", level);
        view = runningGame()->aview.as<SeaAnimalsCompView>();
        view->goodAnswer.add(&counting, [this] { ++good; });
        view->wrongAnswer.add(&counting, [this] { ++wrong; });
        EXPECT_TRUE(app->waitUntil([&] { return view->isPlaying() && !view->things.empty(); }));
        return *view;
    }

    // The animal clip of a place, or null while the place is empty.
    [[nodiscard]] Ref<MovieClip> animalIn(const std::string& place) const {
        Sprite& holder = view->ui->get<Sprite>(place);
        return holder.numChildren() ? Ref<MovieClip>(dynamic_cast<MovieClip&>(holder.childAt(0))) : nullptr;
    }

    [[nodiscard]] Ref<MovieClip> animal(bool asked) const {
        for (const char* place : {"swimmingAnimal0", "swimmingAnimal1", "walkingAnimal0", "walkingAnimal1"}) {
            if (auto clip = animalIn(place); clip && (clip->name == view->target()) == asked) return clip;
        }
        return nullptr;
    }

    [[nodiscard]] static Point middle(const DisplayObject& object) { return object.stageBounds().center(); }

    // Carries the jewel from the chest to there and lets it go.
    void carryJewelTo(Point to) {
        app->glideTo(middle(view->ui->child("jewel")), 0s);
        app->press();
        app->glideTo(to, 300ms);
        app->release();
    }

    Ref<SeaAnimalsCompView> view;
    Owner counting;
    int good = 0;
    int wrong = 0;
};

TEST_F(SeaAnimalsCompTest, FourDifferentAnimalsOfTheirPlacesKindStayOnStageAsTheyAreFound) {
    start(2);
    for (int round = 0; round < 6; ++round) {
        ASSERT_TRUE(app->waitUntil([&] { return animal(true) != nullptr; }));
        std::vector<std::string> onStage;
        for (const char* place : {"swimmingAnimal0", "swimmingAnimal1", "walkingAnimal0", "walkingAnimal1"}) {
            const Ref<MovieClip> clip = animalIn(place);
            ASSERT_TRUE(clip) << place;
            const bool swims = std::ranges::find(swimmers, clip->name) != std::end(swimmers);
            EXPECT_EQ(swims, std::string(place).starts_with("swimming")) << clip->name << " in " << place;
            onStage.push_back(clip->name);
        }
        std::ranges::sort(onStage);
        EXPECT_EQ(std::ranges::unique(onStage).begin(), onStage.end());
        carryJewelTo(middle(*animal(true)));
        app->wait(1200ms);
    }
    EXPECT_EQ(std::tuple(good, wrong), std::tuple(6, 0));
}

TEST_F(SeaAnimalsCompTest, OnlyADropOnAnAnimalIsJudgedAndAWrongOneKeepsTheTarget) {
    start(3);
    ASSERT_TRUE(app->waitUntil([&] { return animal(true) && animal(false); }));
    const std::string asked = view->target();
    const Point home = middle(view->ui->child("jewel"));
    // Open water, then a tap on an animal without the jewel: neither is an answer.
    carryJewelTo({middle(*animal(true)).x, 60});
    app->tap(middle(*animal(true)));
    app->wait(600ms);
    EXPECT_EQ(std::tuple(good, wrong), std::tuple(0, 0));
    const Ref<MovieClip> other = animal(false);
    carryJewelTo(middle(*other));
    app->wait(600ms);
    EXPECT_EQ(std::tuple(good, wrong), std::tuple(0, 1));
    EXPECT_EQ(view->target(), asked);
    EXPECT_NE(other->parent(), nullptr);
    EXPECT_EQ(middle(view->ui->child("jewel")), home) << "the jewel is back on the chest";
}

TEST_F(SeaAnimalsCompTest, AFoundAnimalWearsTheJewelAndTakesNoSecondDropWhileItFades) {
    start(1);
    ASSERT_TRUE(app->waitUntil([&] { return animal(true) != nullptr; }));
    EXPECT_EQ(view->ui->child("animalPhoto").currentLabel(), view->target());
    const Ref<MovieClip> found = animal(true);
    const Point at = middle(*found);
    carryJewelTo(at);
    EXPECT_EQ(found->child("animal.jewel").alpha, 1);
    carryJewelTo(at);
    app->wait(1100ms);
    EXPECT_EQ(std::tuple(good, wrong), std::tuple(1, 0));
    EXPECT_EQ(found->parent(), nullptr) << "another animal has taken its place";
}

// The cross of a wrong drop is beside the animal it was dropped on, at its upper right: none of the animal's drawing
// (a crab's claw, a shark's fin) lies under it, and it is nearer to that animal than to any other, so that it is seen
// which was wrong, wherever on the reef the animal is and whatever its shape.
TEST_F(SeaAnimalsCompTest, AWrongDropsCrossComesBesideTheAnimalItWasDroppedOnAndOffIt) {
    start(2);
    const auto distance = [](Point point, Rect box) {
        const double dx = std::max({box.x - point.x, 0.0, point.x - box.right()});
        const double dy = std::max({box.y - point.y, 0.0, point.y - box.bottom()});
        return std::hypot(dx, dy);
    };
    const char* places[] = {"swimmingAnimal0", "swimmingAnimal1", "walkingAnimal0", "walkingAnimal1"};
    std::set<std::string> seen;
    for (int round = 0; round < 4; ++round) {
        ASSERT_TRUE(app->waitUntil([&] { return view->zones.size() == 4 && animal(true); }));
        for (const char* place : places) {
            const Ref<MovieClip> other = animalIn(place);
            if (!other || other->name == view->target()) continue;
            carryJewelTo(middle(*other));
            ASSERT_TRUE(app->waitUntil([&] {
                const DisplayObject* cross = shownCross(*view);
                return cross && cross->alpha > 0.5;
            }));
            const Rect cross = markMiddle(shownCross(*view)->stageBounds());
            const DisplayObject& drawing = other->child("animal");
            BitmapData under(static_cast<int>(cross.width), static_cast<int>(cross.height));
            under.draw(Ref<DisplayObject>(const_cast<DisplayObject*>(&drawing)),
                       drawing.stageMatrix().then(Matrix::translation({-cross.x, -cross.y})));
            EXPECT_TRUE(under.opaqueBounds().isEmpty())
                << "the cross is on the " << other->name << ": " << cross.x << "," << cross.y << " " << cross.width
                << "x" << cross.height << " on " << drawing.stageBounds().x << "," << drawing.stageBounds().y << " "
                << drawing.stageBounds().width;
            const Rect box = drawing.stageBounds();
            EXPECT_GT(cross.center().x, box.center().x) << "not at the right of the " << other->name;
            EXPECT_LT(cross.center().y, box.center().y) << "not at the top of the " << other->name;
            for (const char* elsewhere : places) {
                const Ref<MovieClip> neighbour = animalIn(elsewhere);
                if (!neighbour || neighbour == other) continue;
                EXPECT_LT(distance(cross.center(), box),
                          distance(cross.center(), neighbour->child("animal").stageBounds()))
                    << "the cross for the " << other->name << " is nearer the " << neighbour->name;
            }
            seen.insert(other->name);
            app->wait(1s);
        }
        carryJewelTo(middle(*animal(true)));
        app->wait(1200ms);
    }
    EXPECT_GE(seen.size(), 6u);
}

// The diver says the words and the hint with a mouth that moves, at every level; his face has no other mouth.
class SeaAnimalsCompLevelsTest : public SeaAnimalsCompTest, public testing::WithParamInterface<int> {};

TEST_P(SeaAnimalsCompLevelsTest, TheDiverHasHisSpeakingMouth) {
    start(GetParam());
    const auto mouths = mouthsOf(*view);
    ASSERT_EQ(mouths.size(), 1u);
    ASSERT_TRUE(app->waitUntil([&] { return mouths.front()->isShown(); }));
    std::vector<DisplayObject*> heads, smiles;
    Misc::collectShown(view->ui->child("character"), {"head"}, heads);
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_TRUE(heads.front()->stageBounds().contains(mouths.front()->stageBounds().center()));
    Misc::collectShown(*heads.front(), {"smile"}, smiles);
    EXPECT_THAT(smiles, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Levels, SeaAnimalsCompLevelsTest, testing::Values(1, 3));

// The reef on a screen of one shape.
class SeaAnimalsCompScreensTest : public AppTest, public testing::WithParamInterface<Size> {};

// On a wide screen the animals would keep to the middle that a 4:3 one shows, leaving the right of the reef empty.
TEST_P(SeaAnimalsCompScreensTest, TheDiverAndTheAnimalsSpreadOverTheWholeScreenInSight) {
    const Size screen = GetParam();
    startGame(launch({.machine = {.edition = "english", .size = screen}}), "seaAnimals", "comp", 2);
    const auto view = runningGame()->aview.as<SeaAnimalsCompView>();
    ASSERT_TRUE(app->waitUntil([&] { return view->isPlaying() && view->zones.size() == 4; }));
    const Rect chest = view->ui->child("chest").stageBounds();
    double rightmost = 0;
    for (const char* place : {"swimmingAnimal0", "swimmingAnimal1", "walkingAnimal0", "walkingAnimal1"}) {
        const Rect animal = view->ui->get<Sprite>(place).childAt(0).stageBounds();
        EXPECT_THAT(hiddenParts(animal, screen), testing::IsEmpty()) << place;
        EXPECT_GT(animal.x, chest.right()) << place << " stands right of the chest";
        rightmost = std::max(rightmost, animal.right());
    }
    EXPECT_GT(rightmost, 0.85 * screen.width) << "the right of the screen is empty";
    for (const char* part : {"character", "chest", "jewel"}) {
        EXPECT_THAT(hiddenParts(view->ui->child(part).stageBounds(), screen), testing::IsEmpty()) << part;
    }
    // The floor's shadows lie under the animals that stand on them.
    for (const char* place : {"walkingAnimal0", "walkingAnimal1"}) {
        EXPECT_NEAR(view->ui->child(std::string(place) + "Shadow").stageBounds().center().x,
                    view->ui->child(place).stageBounds().center().x, 2)
            << place;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SeaAnimalsCompScreensTest, testing::ValuesIn(screenShapes), screenName);

}  // namespace
}  // namespace kz
