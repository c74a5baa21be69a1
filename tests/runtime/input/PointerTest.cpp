/*
 * Checks which object a touch reaches, how pointer events pass through its parents, and how a drag
 * holds on to an object. The tests lay boxes of 100 over one another on the stage and then tap or
 * drag with the simulated pointer.
 */
#include <gmock/gmock.h>

#include "runtime/display/Shape.h"
#include "support/RuntimeTest.h"

namespace kz {
namespace {

using testing::ElementsAre;

class PointerTest : public RuntimeTest {
protected:
    // A transparent square of 100.
    static Ref<Sprite> addBox(Sprite& parent, const std::string& name, Point at = {}) {
        auto box = parent.add<Sprite>();
        box->name = name;
        box->setPosition(at);
        // Fully transparent, yet it takes touches: a hit depends on the drawn shape and not on its
        // opacity.
        box->add<Shape>()->beginFill(0, 0).drawRect({0, 0, 100, 100});
        return box;
    }

    std::string targetAt(Point at) {
        std::string name;
        // Ends with this call, so no listener from one tap is left to hear the next. The name
        // stays empty if no click comes.
        Owner listening;
        stage().on(Event::click).add(&listening, [&](const Event& click) { name = click.target->name; });
        tap(at);
        return name;
    }
};

TEST_F(PointerTest, TheTargetIsTheDeepestObjectThatTakesTouches) {
    addBox(stage(), "under");
    const auto outer = addBox(stage(), "outer");
    const auto inner = addBox(*outer, "inner");
    EXPECT_EQ(targetAt({50, 50}), "inner");
    // An object that is not touchable still lets its children be hit. Only with touchChildren off
    // as well does the tap fall through to the box below, and once touchable again, outer itself
    // is the target where inner lies.
    outer->touchable = false;
    EXPECT_EQ(targetAt({50, 50}), "inner");
    outer->touchChildren = false;
    EXPECT_EQ(targetAt({50, 50}), "under");
    outer->touchable = true;
    EXPECT_EQ(targetAt({50, 50}), "outer");
    outer->visible = false;
    EXPECT_EQ(targetAt({50, 50}), "under");
}

TEST_F(PointerTest, AnEventGoesDownAndUpEvenWhenItsTargetIsRemoved) {
    const auto outer = addBox(stage(), "outer");
    std::vector<std::string> heard;
    outer->onCapture(Event::pointerDown).add(this, [&] { heard.emplace_back("down"); });
    outer->on(Event::pointerDown).add(this, [&] { heard.emplace_back("up"); });
    addBox(*outer, "inner")->on(Event::pointerDown).add(this, [&](const Event& event) {
        heard.emplace_back("target");
        // The target leaves its parent halfway along the event's route. The parent must still hear
        // the event on its way up.
        event.target->removeFromParent();
    });
    tap({50, 50});
    EXPECT_THAT(heard, ElementsAre("down", "target", "up"));
}

TEST_F(PointerTest, ADragKeepsItsGripWithinItsLimitsAndEndsWithItsOwner) {
    const auto layer = stage().add<Sprite>();
    layer->scaleX = layer->scaleY = 2;
    const auto box = addBox(*layer, "box", {10, 10});
    Owner hand;
    box->on(Event::pointerDown).add(this, [&] { box->startDrag(&hand, Rect{0, 0, 200, 50}); });
    // The pointer travels 200 by 440 on the stage, which is 100 by 220 in the layer scaled by 2.
    // From (10, 10) that would be (110, 230), and the limits hold y at 50.
    drag({60, 60}, {260, 500});
    EXPECT_EQ(box->position(), (Point{110, 50}));

    // The drag belongs to this owner, so cancelling it lets go of the box, and the pointer's next
    // move leaves it where it is.
    hand.cancelAll();
    machine.window().move({20, 20});
    runFrames(1);
    EXPECT_FALSE(box->isDragged());
    EXPECT_EQ(box->position(), (Point{110, 50}));
}

}  // namespace
}  // namespace kz
