#include <gmock/gmock.h>

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/DropView.h"
#include "drive/Places.h"
#include "players/Players.h"
#include "runtime/display/Shape.h"
#include "support/AppTest.h"

namespace kz {
namespace {

// A drag game of its own, on the scene of a running one.
class DropStandInTest : public AppTest {};

// A drag game whose things stay in place while a copy follows the finger.
class CopyingView : public DropView {
public:
    CopyingView() : DropView(Aim::thing) {
        // A shape is a part of what holds it.
        for (const auto& [holder, box] :
             {std::pair{thing, Rect{400, 300, 120, 120}}, {zone, Rect{800, 300, 200, 200}}}) {
            holder->add<Shape>()->beginFill(0x88AA44).drawRect(box).endFill();
            ui->addChild(holder);
        }
        thing->name = "cake";
        offer(thing);
        zones = {zone};
    }

    [[nodiscard]] bool fits(const DisplayObject&, const DisplayObject&) const override { return true; }
    // As at the end of a ride: off the scene, and held by nothing of the game's own.
    void withdrawThing() {
        withdraw(thing);
        thing->removeFromParent();
        thing = nullptr;
    }

    Ref<Sprite> thing = make<Sprite>();
    const Ref<Sprite> zone = make<Sprite>();
    Ref<Shape> copy;
    std::vector<std::string> log;

private:
    Ref<DisplayObject> standIn(DisplayObject&) override {
        copy = make<Shape>();
        copy->beginFill(0xFFFFFF).drawRect({-20, -20, 40, 40}).endFill();
        copy->setPosition({0, 30});
        return copy;
    }
    void droppedRight(DisplayObject& dropped, DisplayObject&) override {
        log.push_back(dropped.name + (dropped.visible ? " shown" : " hidden"));
    }
    void droppedWrong(DisplayObject&, DisplayObject&) override { log.emplace_back("wrong"); }
};

TEST_F(DropStandInTest, FollowsTheFingerWhileThePressedThingHidesInPlace) {
    startGame(launch(), "pets", "comp", 1);
    for (const bool withdrawnMeanwhile : {false, true}) {
        const auto view = make<CopyingView>();
        stage().addChild(view);
        ASSERT_TRUE(app->waitUntil([&] { return view->isPlaying(); }));
        const Point home = view->thing->position();
        ASSERT_TRUE(app->grab(view->thing));
        ASSERT_TRUE(view->copy);
        EXPECT_FALSE(view->thing->visible);
        EXPECT_EQ(view->copy->parent(), view->ui.get());
        EXPECT_NEAR(view->copy->y, view->ui->pointer().y + 30, 1) << "the stand-in keeps its offset";
        EXPECT_FALSE(view->copy->touchable) << "what lies under the finger gets the pointer";
        // The ride of the pressed thing may end while its copy is carried: the drop still counts.
        if (withdrawnMeanwhile) view->withdrawThing();
        app->glideTo(view->zone->stageBounds().center(), 300ms);
        app->release();
        EXPECT_THAT(view->log, testing::ElementsAre("cake shown"));
        EXPECT_FALSE(view->copy->parent());
        if (!withdrawnMeanwhile) {
            EXPECT_EQ(view->thing->position(), home);
        }
        view->close();
        view->removeFromParent();
    }
}

// Two zones that overlap, and a stand-in of which only a small tip has to reach a zone.
class PickingView : public DropView {
public:
    explicit PickingView(bool firstListed) : DropView(Aim::thing, firstListed ? Pick::first : Pick::nearest) {
        for (const auto& [holder, box] : {std::pair{thing, Rect{300, 300, 120, 120}},
                                          {zoneA, Rect{700, 300, 300, 300}},
                                          {zoneB, Rect{900, 300, 300, 300}}}) {
            holder->add<Shape>()->beginFill(0x88AA44).drawRect(box).endFill();
            ui->addChild(holder);
        }
        zoneA->name = "a";
        zoneB->name = "b";
        offer(thing);
    }

    [[nodiscard]] bool fits(const DisplayObject&, const DisplayObject&) const override { return false; }

    const Ref<Sprite> thing = make<Sprite>();
    const Ref<Sprite> zoneA = make<Sprite>();
    const Ref<Sprite> zoneB = make<Sprite>();
    std::vector<std::string> log;

private:
    Ref<DisplayObject> standIn(DisplayObject&) override {
        const auto copy = make<Sprite>();
        copy->add<Shape>()->beginFill(0xFFFFFF).drawRect({-150, -20, 300, 40}).endFill();
        copy->add<Shape>()->beginFill(0xFF0000).drawRect({-10, -10, 20, 20}).endFill();
        return copy;
    }
    [[nodiscard]] Ref<DisplayObject> reach(DisplayObject& carried) const override {
        return dynamic_cast<Sprite&>(carried).childAt(1);
    }
    void droppedRight(DisplayObject&, DisplayObject&) override {}
    void droppedWrong(DisplayObject&, DisplayObject& zone) override { log.push_back(zone.name); }
};

struct PickCase {
    // Whether the first zone listed takes a drop that reaches two, rather than the nearer one.
    bool firstListed;
    bool bFirst;
    // Where the finger lets go, from the right edge of zone a.
    double fromEdgeOfA;
    const char* judged;
};

// The tip decides what is reached; of two zones reached, the nearer to the finger, or the first listed.
TEST_F(DropStandInTest, TheTipOfTheStandInPicksTheZone) {
    startGame(launch(), "pets", "comp", 1);
    constexpr PickCase cases[] = {
        {false, false, -5, "b"},  // in both, nearer b's middle
        {true, false, -5, "a"},
        {true, true, -140, "a"},  // the tip in a alone, though the rest of the copy is over b
    };
    for (const PickCase& pickCase : cases) {
        const auto view = make<PickingView>(pickCase.firstListed);
        if (pickCase.bFirst) {
            view->zones = {view->zoneB, view->zoneA};
        } else {
            view->zones = {view->zoneA, view->zoneB};
        }
        stage().addChild(view);
        ASSERT_TRUE(app->waitUntil([&] { return view->isPlaying(); }));
        ASSERT_TRUE(app->grab(view->thing));
        const Rect a = view->zoneA->stageBounds();
        const double unit = a.width / 300;
        app->glideTo({a.right() + pickCase.fromEdgeOfA * unit, a.center().y}, 300ms);
        app->release();
        EXPECT_THAT(view->log, testing::ElementsAre(pickCase.judged)) << pickCase.fromEdgeOfA;
        view->close();
        view->removeFromParent();
    }
}

}  // namespace
}  // namespace kz
