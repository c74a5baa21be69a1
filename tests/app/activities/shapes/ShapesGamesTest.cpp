#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "app/activities/shapes/comp/ShapesCompController.h"
#include "app/activities/shapes/exp/ShapesExpView.h"
#include "app/model/ActivityContent.h"
#include "app/model/account/AccountManager.h"
#include "players/Players.h"
#include "support/AppTest.h"
#include "support/RuntimeTest.h"

namespace kz {
namespace {

using Shapes = std::vector<std::string>;

class ShapesCompModelTest : public RuntimeTest {
protected:
    void start(int level) {
        AccountManager::currentThemeSelected = "shapes";
        AccountManager::currentActivityLevel = level;
        model = make<ShapesCompModel>();
        model->setModels({{"star", "zigzag"},
                          {"square", "heart"},
                          {"moon", "rectangle"},
                          {"arrow", "circle"},
                          {"triangle", "cross"},
                          {"diamond"}});
        model->newModel.add(this, [this](const Shapes& boxes, const Shapes& shapes) {
            sets.push_back({boxes, shapes});
        });
        model->newItem.add(this, [this](const std::string& target) { targets.push_back(target); });
        model->init();
    }

    Ref<ShapesCompModel> model;
    std::vector<std::pair<Shapes, Shapes>> sets;
    Shapes targets;
};

TEST_F(ShapesCompModelTest, EverySetHoldsItsModelAmongSevenShapesAndEachRoundOfSixUsesEveryModel) {
    start(2);
    while (sets.size() < 12) {
        model->setNewItem();
        runFor(600ms);
    }
    for (std::size_t pass : {0, 6}) {
        std::set<Shapes> models;
        for (std::size_t set = pass; set < pass + 6; ++set) {
            const auto& [boxes, shapes] = sets[set];
            EXPECT_EQ(boxes.size(), ShapesCompModel::boxCount);
            EXPECT_EQ(std::set(boxes.begin(), boxes.end()).size(), boxes.size());
            for (const std::string& shape : shapes) EXPECT_THAT(boxes, testing::Contains(shape));
            Shapes sorted = shapes;
            std::ranges::sort(sorted);
            models.insert(sorted);
        }
        EXPECT_EQ(models.size(), 6u) << "from set " << pass;
    }
}

// Each shape of a model is asked once; the next set comes half a second after it has none left, with its first shape.
TEST_F(ShapesCompModelTest, AsksEveryShapeOfTheModelThenSetsOutTheNext) {
    start(2);
    model->setNewItem();
    ASSERT_EQ(sets.size(), 1u);
    const Shapes first = sets.front().second;
    for (std::size_t asked = 1; asked < first.size(); ++asked) model->setNewItem();
    EXPECT_THAT(targets, testing::UnorderedElementsAreArray(first));

    model->setNewItem();
    runFor(400ms);
    EXPECT_EQ(sets.size(), 1u);
    runFor(200ms);
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_THAT(sets.back().second, testing::Contains(targets.back()));
    EXPECT_EQ(targets.size(), first.size() + 1);
}

// The whole game, on the shelf and the tree.
class ShapesGameTest : public AppTest {
protected:
    ShapesCompView& startComp(int level) {
        startGame(launch({.machine = {.edition = "french"}}), "shapes", "comp", level);
        auto& game = *runningGame();
        auto& model = dynamic_cast<ShapesCompModel&>(*game.amodel);
        model.newModel.add(&watching, [this](const Shapes&, const Shapes& shapes) { treeModel = shapes; });
        return dynamic_cast<ShapesCompView&>(*game.aview);
    }

    // Drops the boxes asked for until a fresh set stands for a model of two shapes.
    void waitForPairModel(ShapesCompView& view) {
        const auto onShelf = [&](const std::string& shape) {
            return std::ranges::any_of(view.things, [&](const auto& box) { return box->name == shape; });
        };
        for (int turn = 0; turn < 100; ++turn) {
            app->wait(300ms);
            if (treeModel.size() == 2 && std::ranges::all_of(treeModel, onShelf)) return;
            const auto good = std::ranges::find_if(view.things, [&](const auto& box) {
                return view.takesDrops() && view.fits(*box, *view.zones.front());
            });
            if (good != view.things.end()) dropOnTree(view, (*good)->name);
        }
        FAIL() << "no model of two shapes came";
    }

    void dropOnTree(ShapesCompView& view, const std::string& shape) {
        const auto box = std::ranges::find(view.things, shape, [](const auto& thing) { return thing->name; });
        ASSERT_NE(box, view.things.end()) << shape;
        ASSERT_TRUE(app->grab(*box));
        app->glideTo(view.zones.front()->stageBounds().center(), 400ms);
        app->release();
    }

    [[nodiscard]] static int goodAnswers() {
        return AccountManager::currentAccountSelected->currentActivitySummary->goodAnswers();
    }
    [[nodiscard]] static int errors() {
        return AccountManager::currentAccountSelected->currentActivitySummary->errors();
    }

    // The ornaments that the tree shows.
    [[nodiscard]] static Shapes shownOrnaments(const Sprite& tree) {
        Shapes shown;
        for (const auto& ornament : tree.children()) {
            if (ornament->isShown() && ornament->alpha > 0 && !ornament->name.starts_with("instance")) {
                shown.push_back(ornament->name);
            }
        }
        return shown;
    }

    Owner watching;
    Shapes treeModel;
};

class ShapesLevelTest : public ShapesGameTest, public testing::WithParamInterface<int> {};

// At level 1 both shapes of the model are good, in either order; from level 2 only the one named is, and the other
// goes back to the shelf as an error.
TEST_P(ShapesLevelTest, TheOtherShapeOfTheModelIsGoodOnlyAtLevelOne) {
    ShapesCompView& view = startComp(GetParam());
    waitForPairModel(view);
    const std::string asked = view.target().empty() ? treeModel.front() : view.target();
    const std::string other = treeModel.front() == asked ? treeModel.back() : treeModel.front();
    const int good = goodAnswers();
    dropOnTree(view, other);
    app->wait(300ms);
    const auto isOther = [&](const Ref<DisplayObject>& box) { return box->name == other; };
    if (GetParam() == 1) {
        EXPECT_EQ(goodAnswers(), good + 1);
        EXPECT_FALSE(std::ranges::any_of(view.things, isOther));
        EXPECT_THAT(shownOrnaments(view.ui->get<Sprite>("treeDeco")), testing::Contains(other));
        dropOnTree(view, asked);
        app->wait(300ms);
        EXPECT_EQ(goodAnswers(), good + 2);
    } else {
        EXPECT_EQ(goodAnswers(), good);
        EXPECT_EQ(errors(), 1);
        EXPECT_TRUE(std::ranges::any_of(view.things, isOther));
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ShapesLevelTest, testing::Values(1, 2));

// A box on a shelf does not look as if it could be carried: a hand shows one taken towards the tree at the start, and
// again while the child leaves the boxes where they stand, but not once the child carries one.
TEST_F(ShapesGameTest, AHandShowsABoxIsCarriedAtTheStartAndAgainWhileTheBoxesAreLeft) {
    ShapesCompView& view = startComp(2);
    app->wait(300ms);
    const auto* hand = Driver::find("dragHint");
    ASSERT_TRUE(hand) << "at the start of play";
    EXPECT_TRUE(std::ranges::any_of(view.things, [&](const auto& box) {
        return box->stageBounds().contains(hand->localToGlobal({0, 0}));
    })) << "the hand presses on a box";
    app->wait(6s);
    ASSERT_FALSE(Driver::find("dragHint")) << "the first hand has gone by itself";
    ASSERT_TRUE(app->waitUntil([] { return Driver::find("dragHint") != nullptr; }, 5s)) << "none while they are left";
    ASSERT_TRUE(app->grab(view.things.front()));
    app->glideTo(view.zones.front()->stageBounds().center(), 400ms);
    EXPECT_FALSE(Driver::find("dragHint")) << "once the child carries one";
    app->release();
    app->wait(5s);
    EXPECT_FALSE(Driver::find("dragHint")) << "soon after the child has carried one";
}

// At level 1 the card tells what the tree still wants: a shape hung on the tree is struck off it, and the next model's
// card shows all its shapes again.
TEST_F(ShapesGameTest, TheCardStrikesOffWhatHangsOnTheTree) {
    ShapesCompView& view = startComp(1);
    waitForPairModel(view);
    const Sprite& sign = view.ui->get<Sprite>("sign");
    const Shapes model = treeModel;
    const auto shown = [&](const std::string& shape) { return sign.get<DisplayObject>(shape).alpha; };
    dropOnTree(view, model.front());
    EXPECT_LT(shown(model.front()), 0.5) << "still on the card once it hangs on the tree";
    EXPECT_EQ(shown(model.back()), 1) << "struck off before it hangs there";
    dropOnTree(view, model.back());
    ASSERT_TRUE(app->waitUntil([&] { return treeModel != model; }, 2s)) << "no next model";
    for (const std::string& shape : treeModel) EXPECT_EQ(shown(shape), 1) << shape;
}

// The hand that shows how a box is carried holds a box like it, and takes it from its place towards the tree.
TEST_F(ShapesGameTest, TheHandCarriesABoxTowardsTheTree) {
    ShapesCompView& view = startComp(2);
    const auto* hand = Driver::find("dragHint");
    ASSERT_TRUE(hand);
    const DisplayObject* carried = nullptr;
    Rect from;
    ASSERT_TRUE(app->waitUntil(
        [&] {
            for (const auto& child : hand->parent()->children()) {
                const auto* clip = dynamic_cast<const MovieClip*>(child.get());
                if (clip && clip->clipName() == "shapes_comp_box" && clip->isShown()) carried = clip;
            }
            if (carried && from.isEmpty()) from = carried->stageBounds();
            return carried != nullptr;
        },
        1s))
        << "the hand carries nothing";
    const auto real = std::ranges::find(view.things, dynamic_cast<const MovieClip*>(carried)->currentLabel(),
                                        [](const auto& box) { return box->name; });
    ASSERT_NE(real, view.things.end()) << "a box of another shape";
    EXPECT_NEAR(from.width, (*real)->stageBounds().width, 2) << "not as large as the box";
    app->wait(500ms);
    EXPECT_LT(carried->stageBounds().x, from.x) << "not towards the tree";
}

// The tree holds ten of the comp game's ornaments: the eleventh starts the next tree alone.
// The sign's six sets hold each shape of the theme once, and pair the shapes as the card shows them.
TEST_F(ShapesGameTest, TheSignsSetsHoldEveryShapeOnce) {
    const auto models = startComp(1).signModels();
    ASSERT_EQ(models.size(), 6U);
    EXPECT_THAT(models.front(), testing::ElementsAre("star", "zigzag"));
    Shapes all;
    for (const auto& shapes : models) all.insert(all.end(), shapes.begin(), shapes.end());
    EXPECT_THAT(all, testing::UnorderedElementsAreArray(ActivityContent::themeWords()));
}

TEST_F(ShapesGameTest, TheEleventhOrnamentStartsANewTree) {
    ShapesCompView& view = startComp(1);
    while (view.ornaments() < 10) play(*app, Skill::perfect, 100ms);
    const auto& tree = view.ui->get<Sprite>("treeDeco");
    EXPECT_EQ(shownOrnaments(tree).size(), 10u);
    while (view.ornaments() == 10) play(*app, Skill::perfect, 100ms);
    EXPECT_EQ(view.ornaments(), 1);
    EXPECT_EQ(shownOrnaments(tree).size(), 1u);
}

// In the speaking game the tree holds all eleven shapes: the twelfth good answer starts the next tree alone, and a skip
// hangs nothing.
TEST_F(ShapesGameTest, TheSpeakingTreeHoldsAllElevenShapes) {
    startGame(launch({.machine = {.edition = "spanish"}}), "shapes", "exp", 1);
    auto& view = dynamic_cast<ShapesExpView&>(*runningGame()->aview);
    const auto& tree = view.ui->get<Sprite>("tree");
    while (view.ornaments() < 11) play(*app, Skill::perfect, 100ms);
    EXPECT_EQ(shownOrnaments(tree).size(), 11u);
    while (view.ornaments() == 11) play(*app, Skill::perfect, 100ms);
    EXPECT_EQ(shownOrnaments(tree).size(), 1u);

    const std::string skipped = view.target();
    app->wait(2s);
    play(*app, Skill::idle, 21s);
    EXPECT_NE(view.target(), skipped);
    EXPECT_EQ(view.ornaments(), 1);
    EXPECT_EQ(shownOrnaments(tree).size(), 1u);
}

// The next card after a skip comes to a girl who is no longer sorry, so that it does not look wrong too.
TEST_F(ShapesGameTest, TheNextCardAfterASkipComesToAGirlNoLongerSorry) {
    startGame(launch({.machine = {.edition = "spanish"}}), "shapes", "exp", 1);
    const Ref<ActivityView> view = runningGame()->aview;
    ASSERT_TRUE(app->waitUntil([&] { return view->target().empty(); }, 25s));
    ASSERT_TRUE(app->waitUntil([&] { return !view->target().empty(); }, 5s));
    EXPECT_NE(view->ui->child("character").currentLabel(), "unhappy");
}

}  // namespace
}  // namespace kz
