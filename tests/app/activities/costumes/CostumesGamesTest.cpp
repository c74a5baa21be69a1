#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "app/activities/ActivityController.h"
#include "app/activities/PersonRig.h"
#include "app/activities/costumes/comp/CostumesCompController.h"
#include "app/activities/costumes/exp/CostumesExpView.h"
#include "app/controller/KivoSREngineManager.h"
#include "app/model/ActivityContent.h"
#include "app/model/account/AccountManager.h"
#include "app/utils/Misc.h"
#include "app/utils/ResolutionTools.h"
#include "catalogue/Catalogue.h"
#include "players/Players.h"
#include "runtime/core/Text.h"
#include "support/AppTest.h"
#include "support/Marks.h"
#include "support/PartsSeen.h"
#include "support/RuntimeTest.h"

namespace kz {
namespace {

using ResolutionTools::posX;
using ResolutionTools::posY;
using testing::Contains;

// What a figure draws, as it stands now, in a box of that many design units around a point of its own.
BitmapData drawnAround(const Ref<MovieClip>& figure, Point middle, double width, double height) {
    BitmapData drawing(posX(width), posY(height));
    const Point corner = ResolutionTools::pos({middle.x - width / 2, middle.y - height / 2});
    drawing.draw(figure, Matrix::translation({-corner.x, -corner.y}));
    return drawing;
}

// How far a point is from a box: 0 inside it.
double distance(Point point, const Rect& box) {
    const double x = std::max({box.x - point.x, 0.0, point.x - box.right()});
    const double y = std::max({box.y - point.y, 0.0, point.y - box.bottom()});
    return std::hypot(x, y);
}

// The pixels of the rig's shoe soles in a figure.
int solesSeen(const Ref<MovieClip>& figure) {
    const Rect box = figure->localBounds();
    BitmapData drawing(static_cast<int>(box.width) + 1, static_cast<int>(box.height) + 1);
    drawing.draw(figure, Matrix::translation({-box.x, -box.y}));
    int soles = 0;
    for (int y = 0; y < drawing.height(); ++y) {
        for (int x = 0; x < drawing.width(); ++x) soles += drawing.pixel(x, y) == 0xffb9a893;
    }
    return soles;
}

class CostumesCompModelTest : public RuntimeTest {
protected:
    void start() {
        AccountManager::currentThemeSelected = "costumes";
        AccountManager::currentActivityLevel = 2;
        model = make<CostumesCompModel>();
        model->newThingToAdd.add(this, [this](const std::string& costume) { sent.push_back(costume); });
        model->newItem.add(this, [this](const std::string& key) { targets.push_back(key); });
        model->init();
    }

    Ref<CostumesCompModel> model;
    std::vector<std::string> sent, targets;
};

// Costumes come at once and then every 2 s, none twice at a time. The target waits for two of them, tried again and
// again, and a costume given to the elf asks for nothing by itself: the game asks after the good answer.
TEST_F(CostumesCompModelTest, TheTargetWaitsForTwoCostumesAndNoRemovalAsksForTheNext) {
    start();
    model->setNewItem();
    runFor(1900ms);
    EXPECT_EQ(sent.size(), 1U);
    EXPECT_TRUE(targets.empty()) << "the second comes at 2 s";
    runFor(2200ms);
    ASSERT_EQ(targets.size(), 1U);
    EXPECT_THAT(model->onStage(), Contains(targets.front()));
    model->removeThing(targets.front(), true);
    runFor(16s);
    EXPECT_EQ(targets.size(), 1U);
    EXPECT_EQ(std::set(sent.begin(), sent.end()).size(), sent.size());
}

class CostumesCompGameTest : public AppTest {
protected:
    CostumesCompView& start(int level) {
        startGame(launch({.machine = {.edition = "spanish"}}), "costumes", "comp", level);
        view = &dynamic_cast<CostumesCompView&>(*runningGame()->aview);
        view->goodAnswer.add(&counting, [this] { ++good; });
        view->wrongAnswer.add(&counting, [this] { ++wrong; });
        return *view;
    }

    // The costume of that name on a lift, once it can be reached.
    Ref<DisplayObject> reachable(const std::string& key) {
        Ref<DisplayObject> found;
        app->waitUntil(
            [&] {
                for (const auto& costume : view->things) {
                    if (costume->name == key && Driver::touchPoint(costume)) found = costume;
                }
                return found != nullptr;
            },
            15s);
        return found;
    }

    [[nodiscard]] Point elf() const { return view->ui->child("activeZone").stageBounds().center(); }

    void give(const Ref<DisplayObject>& costume, Point to) {
        ASSERT_TRUE(costume);
        ASSERT_TRUE(app->grab(costume));
        app->glideTo(to, 300ms);
        app->release();
    }

    CostumesCompView* view = nullptr;
    std::vector<std::string> sent;
    Owner counting;
    int good = 0;
    int wrong = 0;
};

// The first costume rides the right lift down, the second the left lift up.
TEST_F(CostumesCompGameTest, TheLiftsTakeTurnsFromTheRightOneDown) {
    start(2);
    const auto& things = view->machines.things;
    ASSERT_GE(things.size(), 2U);
    const Ref<DisplayObject> first = things[0];
    const Ref<DisplayObject> second = things[1];
    EXPECT_EQ(first->parent()->name, "machine2");
    EXPECT_EQ(second->parent()->name, "machine1");
    const double down = first->y;
    const double up = second->y;
    app->wait(500ms);
    EXPECT_GT(first->y, down);
    EXPECT_LT(second->y, up);
}

// A costume can be taken only while the child in it is seen between the housings of its lift, from the hat at least
// down to the knees; riding in or out, half hidden, it is not there to touch, and the one asked for can be taken when
// it is asked for. Each child has a `head`, so that the marks keep off its face.
TEST_F(CostumesCompGameTest, ACostumeIsTakenOnlyWhileSeenBetweenTheHousings) {
    start(2);
    std::set<std::string> offered, passedBy;
    std::string asked;
    for (int step = 0; step < 120; ++step) {
        app->wait(100ms);
        if (!view->target().empty() && view->target() != asked) {
            asked = view->target();
            EXPECT_TRUE(std::ranges::find(view->things, asked, &DisplayObject::name) != view->things.end()) << asked;
        }
        for (const auto& costume : view->machines.things) {
            const auto& child = dynamic_cast<MovieClip&>(*costume);
            std::vector<DisplayObject*> heads;
            Misc::collectShown(*costume, {"head"}, heads);
            EXPECT_EQ(heads.size(), 1U) << costume->name;
            const std::string lift = costume->parent()->name.substr(std::string("machine").size());
            const double upper = view->ui->child("upperHousing" + lift).stageBounds().bottom();
            const double lower = view->ui->child("lowerHousing" + lift).stageBounds().y;
            const Rect figure = child.child("costume").stageBounds();
            const bool takes = std::ranges::find(view->things, costume) != view->things.end();
            if (takes) {
                offered.insert(costume->name);
                EXPECT_GE(figure.y, upper - 0.02 * figure.height) << costume->name << " under the upper housing";
                EXPECT_LE(figure.y + 0.75 * figure.height, lower) << costume->name << " knees in the lower housing";
            } else if (figure.y < upper - 0.1 * figure.height || figure.y + 0.9 * figure.height > lower) {
                passedBy.insert(costume->name);
            }
        }
    }
    EXPECT_GE(offered.size(), 4U);
    EXPECT_GE(passedBy.size(), 4U);
    EXPECT_FALSE(asked.empty());
}

// The elf puts on the costume asked for, and in every costume his mouth is back as his glad face, which has a mouth
// of its own, ends: no hood, snout or beard hides it. A wrong one, or one let go beside him, he keeps his.
TEST_F(CostumesCompGameTest, TheElfWearsTheCostumeAskedForAndHisMouthIsSeenInIt) {
    start(2);
    std::set<std::string> worn;
    bool triedWrong = false;
    while (worn.size() < 4 && view->isPlaying()) {
        ASSERT_TRUE(app->waitUntil([&] { return !view->target().empty(); }));
        const std::string asked = view->target();
        if (!triedWrong) {
            triedWrong = true;
            const std::string wearing = view->worn();
            // A copy: the lifts take on new costumes while one is carried.
            for (const auto& costume : std::vector(view->things)) {
                if (costume->name == asked || !Driver::touchPoint(costume)) continue;
                give(costume, elf());
                app->wait(300ms);
                EXPECT_EQ(wrong, 1);
                give(costume, view->ui->child("machine2").stageBounds().center());
                app->wait(300ms);
                EXPECT_EQ(wrong, 1) << "let go on the lift";
                EXPECT_TRUE(dynamic_cast<MovieClip&>(*costume).child("costume").visible);
                break;
            }
            EXPECT_EQ(view->worn(), wearing);
        }
        give(reachable(asked), elf());
        EXPECT_EQ(view->worn(), asked);
        EXPECT_FALSE(Driver::find("mouth"));
        app->wait(personFaceTime);
        EXPECT_TRUE(Driver::find("mouth")) << asked;
        ASSERT_TRUE(app->waitUntil([&] { return !view->target().empty(); }));
        EXPECT_TRUE(Driver::find("mouth")) << asked << " while the next is asked for";
        worn.insert(asked);
    }
    EXPECT_EQ(worn.size(), 4U);
}

// No hood, snout or beard covers the elf's mouth in any costume: where his glad, sorry and speaking mouths go, from
// under the nose to the chin, every costume leaves his face as bare as his own clothes do. The mermaid's tail stands
// where the legs would be, on him and on the child of the lifts: no shoe shows under or beside it.
TEST_F(CostumesCompGameTest, NoCostumeCoversTheMouthAndTheTailHidesTheShoes) {
    start(2);
    const Point mouth{0, -personMouthHeight + 14};
    const auto face = [&](const std::string& costume) {
        return drawnAround(ActivityView::getClip(costume), mouth, 48, 28);
    };
    const BitmapData bare = face("lutin");
    for (const std::string& costume : ActivityContent::themeWords()) {
        EXPECT_LE(differingPixels(face(costume), bare), bare.width() * bare.height() / 50) << costume;
    }
    EXPECT_GT(solesSeen(ActivityView::getClip("lutin")), 20);
    EXPECT_EQ(solesSeen(ActivityView::getClip("mermaid")), 0);
    const Ref<MovieClip> child = ActivityView::getClip("model");
    child->gotoAndStop("pirate");
    EXPECT_GT(solesSeen(child), 10);
    child->gotoAndStop("mermaid");
    EXPECT_EQ(solesSeen(child), 0);
}

// What a costume's wearer holds, the wand, the trident, the sceptre, the sword or the staff, is in a hand: as the elf
// cheers with his arms up it rises with them, far above where it is while his arm hangs at his side.
TEST_F(CostumesCompGameTest, WhatTheElfHoldsRisesWithHisHandAsHeCheers) {
    start(2);
    for (const char* costume : {"fairy", "devil", "king", "pirate", "wizard"}) {
        const Ref<MovieClip> elf = ActivityView::getClip(costume);
        const auto held = [&] {
            std::vector<DisplayObject*> hands;
            Misc::collectShown(*elf, {"hand"}, hands);
            EXPECT_EQ(hands.size(), 1U) << costume;
            return hands.empty() ? Rect{} : hands.front()->stageBounds();
        };
        const Rect atRest = held();
        EXPECT_GT(atRest.height, posY(100)) << costume << " holds nothing";
        elf->gotoAndStop("goodAnswer");
        const Rect cheering = held();
        EXPECT_LT(cheering.bottom(), atRest.bottom() - posY(100)) << costume;
    }
}

// At a good answer the children riding the lifts are glad too, each painted as one picture with its tray: their faces
// change and their heads stay upright, so that no head is drawn again at a tilt and no rider composed again for it.
TEST_F(CostumesCompGameTest, TheRidersAreGladWithTheirHeadsUpright) {
    start(2);
    ASSERT_TRUE(app->waitUntil([&] { return !view->target().empty(); }));
    give(reachable(view->target()), elf());
    ASSERT_TRUE(app->waitUntil([&] { return good == 1; }));
    app->wait(200ms);
    int glad = 0;
    for (const auto& rider : view->things) {
        ASSERT_TRUE(rider->cacheAsBitmap);
        std::vector<DisplayObject*> faces;
        Misc::collectShown(dynamic_cast<Sprite&>(*rider), {"gaze"}, faces);
        for (DisplayObject* face : faces) {
            if (dynamic_cast<MovieClip&>(*face).currentLabel() != "glad") continue;
            ++glad;
            EXPECT_EQ(face->parent()->rotation, 0) << rider->name;
        }
    }
    EXPECT_GT(glad, 0);
}

// A wrong costume's cross comes on it, back on its lift where the child sees it, not beside the elf who was given it,
// and it keeps off every face; it is gone within a second.
TEST_F(CostumesCompGameTest, AWrongCostumesCrossComesOnItBackOnItsLift) {
    start(2);
    Ref<DisplayObject> wrongOne;
    ASSERT_TRUE(app->waitUntil(
        [&] {
            for (const auto& costume : view->things) {
                if (!view->target().empty() && costume->name != view->target() && Driver::touchPoint(costume)) {
                    wrongOne = costume;
                }
            }
            return wrongOne != nullptr;
        },
        10s));
    give(wrongOne, elf());
    const DisplayObject* cross = nullptr;
    ASSERT_TRUE(app->waitUntil(
        [&] {
            cross = shownCross(*view);
            return cross && cross->alpha > 0;
        },
        500ms));
    const Rect middle = markMiddle(cross->stageBounds());
    const double fromCostume = distance(middle.center(), wrongOne->stageBounds());
    EXPECT_LT(fromCostume, middle.width) << wrongOne->name;
    EXPECT_LT(fromCostume, distance(middle.center(), view->ui->child("character").stageBounds())) << wrongOne->name;
    const std::string lift = wrongOne->parent()->name.substr(std::string("machine").size());
    const Rect housing = view->ui->child("upperHousing" + lift).stageBounds();
    EXPECT_GT(middle.center().x, housing.x) << "over its lift";
    EXPECT_LT(middle.center().x, housing.right()) << "over its lift";
    std::vector<DisplayObject*> heads;
    Misc::collectShown(*view->activityView, {"head"}, heads);
    for (const DisplayObject* head : heads) EXPECT_FALSE(middle.intersects(head->stageBounds())) << head->path();
    app->wait(1s);
    EXPECT_FALSE(shownCross(*view));
}

// The costume asked for never rides into a housing: it waits at the way out, all of it in sight, and its lift and
// chain with it while the other lift goes on, until it is given. Then its lift goes on, the star comes at the elf now
// wearing it, off his face, and before asking for the next he takes it off.
TEST_F(CostumesCompGameTest, TheCostumeAskedForWaitsInSightUntilItIsGiven) {
    start(3);
    ASSERT_TRUE(app->waitUntil([&] { return !view->target().empty(); }));
    const std::string asked = view->target();
    const Ref<DisplayObject> costume = reachable(asked);
    ASSERT_TRUE(costume);
    const std::string lift = costume->parent()->name.substr(std::string("machine").size());
    const std::string other = lift == "1" ? "2" : "1";
    const double upper = view->ui->child("upperHousing" + lift).stageBounds().bottom();
    const double lower = view->ui->child("lowerHousing" + lift).stageBounds().y;
    app->wait(8s);
    ASSERT_TRUE(view->machines.has(costume));
    const Rect figure = dynamic_cast<MovieClip&>(*costume).child("costume").stageBounds();
    EXPECT_GE(figure.y, upper) << asked << " under the upper housing";
    EXPECT_LE(figure.bottom(), lower) << asked << " in the lower housing";
    const double waiting = costume->y;
    const double chain = view->ui->child("cable" + lift).y;
    const double otherChain = view->ui->child("cable" + other).y;
    app->wait(1s);
    EXPECT_EQ(costume->y, waiting);
    EXPECT_EQ(view->ui->child("cable" + lift).y, chain);
    EXPECT_NE(view->ui->child("cable" + other).y, otherChain) << "the other lift goes on";
    EXPECT_TRUE(Driver::touchPoint(costume));

    give(costume, elf());
    EXPECT_EQ(view->worn(), asked);
    const auto marks = view->activityInterface->get<Sprite>("marks").children();
    const auto found = std::ranges::find(marks, "GoodAnswerUI", [](const auto& mark) { return mark->name; });
    ASSERT_NE(found, marks.end());
    const Ref<DisplayObject> star = *found;
    ASSERT_TRUE(app->waitUntil([&] { return star->alpha > 0.5; }, 500ms));
    const Rect middle = markMiddle(star->stageBounds());
    const Rect wearer = view->ui->child("character").stageBounds();
    EXPECT_LT(distance(middle.center(), wearer), middle.width) << "at the elf";
    EXPECT_NE(view->ui->child("cable" + lift).y, chain) << "its lift goes on";
    std::vector<DisplayObject*> heads;
    Misc::collectShown(*view->activityView, {"head"}, heads);
    for (const DisplayObject* head : heads) EXPECT_FALSE(middle.intersects(head->stageBounds())) << head->path();

    ASSERT_TRUE(app->waitUntil([&] { return !view->target().empty(); }, 3s));
    EXPECT_EQ(view->worn(), "lutin");
}

// A costume is asked for only while the child can take another beside it, at the end of the countdown and after each
// good answer, so that what he gives is his choice: with the one asked for alone in reach, anything given would be
// right.
TEST_F(CostumesCompGameTest, ACostumeIsAskedForOnlyBesideAnotherThatCanBeTaken) {
    start(1);
    for (int asked = 0; asked < 6; ++asked) {
        ASSERT_TRUE(app->waitUntil([&] { return !view->target().empty(); }, 15s)) << asked;
        const std::string target = view->target();
        const auto others = std::ranges::count_if(view->things, [&](const Ref<DisplayObject>& costume) {
            return costume->name != target && Driver::touchPoint(costume);
        });
        EXPECT_GT(others, 0) << target << " is alone in reach";
        give(reachable(target), elf());
        ASSERT_TRUE(app->waitUntil([&] { return good == asked + 1 && view->target().empty(); }, 2s));
    }
    EXPECT_EQ(wrong, 0);
}

// At level 1 the bubble shows the costume asked for, whole as the countdown ends, and fades when the elf has it; until
// the next one, he takes none.
TEST_F(CostumesCompGameTest, AtLevelOneTheBubbleShowsTheCostume) {
    start(1);
    const MovieClip& bubble = view->ui->child("bubble");
    // The scripted app's "start" stops on the first frame of play.
    ASSERT_TRUE(view->isPlaying());
    EXPECT_FALSE(view->target().empty()) << "nothing is asked for as play begins";
    EXPECT_TRUE(bubble.isShown() && bubble.alpha == 1) << "the bubble is not there as play begins";
    ASSERT_TRUE(app->waitUntil([&] { return !view->target().empty(); }));
    ASSERT_EQ(bubble.numChildren(), 2);
    EXPECT_EQ(dynamic_cast<const MovieClip&>(bubble.childAt(1)).currentLabel(), view->target());
    EXPECT_EQ(bubble.alpha, 1);
    give(reachable(view->target()), elf());
    app->wait(400ms);
    EXPECT_EQ(bubble.alpha, 0);
    std::string given;
    for (const auto& costume : std::vector(view->things)) {
        if (!Driver::touchPoint(costume)) continue;
        given = costume->name;
        give(costume, elf());
        break;
    }
    app->wait(600ms);
    EXPECT_NE(view->worn(), given);
    EXPECT_EQ(good, 1);
    EXPECT_EQ(wrong, 0);
}

// The speaking game at level 2.
class CostumesExpTest : public AppTest {
protected:
    CostumesExpView& start() {
        startGame(launch({.machine = {.edition = "spanish"}}), "costumes", "exp", 2);
        view = &dynamic_cast<CostumesExpView&>(*runningGame()->aview);
        return *view;
    }

    [[nodiscard]] const Sprite& belt() const { return view->ui->get<Sprite>("itemContainer"); }
    [[nodiscard]] MovieClip& elf() const { return view->ui->child("character"); }

    static std::string phrase(const std::string& key) {
        const auto& words = Catalogue::find(Language::spanish, "costumes")->words;
        return Text::lower(std::ranges::find(words, key, &Catalogue::Word::key)->phrase);
    }

    // Presses the speech button and names the costume.
    void say(const std::string& key) {
        ASSERT_TRUE(app->touch(view->soundTool));
        ASSERT_TRUE(app->waitUntil([&] { return view->soundTool->state() == "listening"; }));
        app->machine().voice().say(phrase(key));
        app->waitUntil([&] { return view->soundTool->state() != "listening"; });
    }

    // A recognition that comes all the same, as from a button pressed just before the skip.
    static void hear(const std::string& key) { KivoSREngineManager::resultReceived.dispatch({phrase(key)}); }

    [[nodiscard]] static int goodAnswers() {
        return AccountManager::currentAccountSelected->currentActivitySummary->goodAnswers();
    }

    CostumesExpView* view = nullptr;
};

// Named, the costume fades over half a second while the elf holds up its present, which goes up the chute into the
// sleigh; the button waits for the next costume, 2.5 s after the answer.
TEST_F(CostumesExpTest, ANamedCostumeIsWrappedAndItsPresentGoesToTheSleigh) {
    start();
    ASSERT_TRUE(app->waitUntil([&] { return !view->target().empty(); }));
    app->wait(1s);
    say(view->target());
    ASSERT_TRUE(view->target().empty());
    app->wait(300ms);
    ASSERT_EQ(belt().numChildren(), 1);
    EXPECT_GT(belt().childAt(0).alpha, 0);
    EXPECT_LT(belt().childAt(0).alpha, 1);
    EXPECT_EQ(elf().currentLabel(), "goodAnswer");
    const auto* held = dynamic_cast<const MovieClip*>(Driver::find("hand.gift"));
    ASSERT_TRUE(held) << "the present is in his hand";
    EXPECT_EQ(held->currentFrame(), std::max(1, view->lastGift()));
    EXPECT_FALSE(view->soundTool->takesTaps());
    app->wait(300ms);
    EXPECT_EQ(belt().numChildren(), 0);
    app->wait(2s);
    const Sprite& presents = view->ui->get<Sprite>("giftContainer");
    ASSERT_EQ(presents.numChildren(), 1);
    EXPECT_EQ(dynamic_cast<const MovieClip&>(presents.childAt(0)).currentFrame(), std::max(1, view->lastGift()));
    EXPECT_NE(view->target(), "");
    // The button comes back once the next costume stands still.
    EXPECT_TRUE(app->waitUntil([&] { return view->soundTool->takesTaps(); }, 1500ms));
    app->wait(3400ms);
    EXPECT_EQ(presents.numChildren(), 0);
    EXPECT_EQ(goodAnswers(), 1);
}

// A skipped costume rides off the belt while the elf is sorry for a moment, and is gone within about a second. Until
// the next costume, 2 s later, nothing is judged: the button is greyed, and a word heard all the same counts for
// nothing.
TEST_F(CostumesExpTest, AfterASkipNothingIsJudgedUntilTheNextCostume) {
    start();
    ASSERT_TRUE(app->waitUntil([&] { return !view->target().empty(); }));
    const std::string skipped = view->target();
    ASSERT_TRUE(app->waitUntil([&] { return view->target().empty(); }, 21s));
    EXPECT_EQ(elf().currentLabel(), "wrongAnswer");
    EXPECT_FALSE(view->soundTool->takesTaps());
    app->wait(500ms);
    hear(skipped);
    app->wait(300ms);
    EXPECT_NE(elf().currentLabel(), "goodAnswer");
    EXPECT_EQ(goodAnswers(), 0);
    app->wait(300ms);
    EXPECT_EQ(belt().numChildren(), 0);
    app->wait(1000ms);
    EXPECT_FALSE(view->target().empty());
    // The button comes back once the next costume stands still.
    EXPECT_TRUE(app->waitUntil([&] { return view->soundTool->takesTaps(); }, 1500ms));
    EXPECT_EQ(goodAnswers(), 0);
}

}  // namespace
}  // namespace kz
