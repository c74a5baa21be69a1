#include "runtime/display/DisplayObject.h"

#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "support/RuntimeTest.h"

namespace kz {
namespace {

using DisplayObjectTest = RuntimeTest;

// A round shape, moved and scaled within a sprite, draws at its middle but not in the corners of its box, and draws
// nothing once it or the sprite is hidden or off the stage.
TEST_F(DisplayObjectTest, DrawsAtOnlyWhereItsShapeIsOnTheStage) {
    const auto holder = stage().add<Sprite>();
    holder->setPosition({100, 50});
    holder->setScale(2);
    const auto disc = holder->add<Shape>();
    disc->beginFill(0x336699).drawCircle({20, 20}, 20);
    const Rect box = disc->stageBounds();
    ASSERT_EQ(box, (Rect{100, 50, 80, 80}));
    EXPECT_TRUE(disc->drawsAt(box.center()));
    EXPECT_TRUE(holder->drawsAt(box.center()));
    EXPECT_TRUE(disc->hitTestPoint({box.x + 4, box.y + 4}));
    EXPECT_FALSE(disc->drawsAt({box.x + 4, box.y + 4}));
    EXPECT_FALSE(disc->drawsAt({box.right() + 4, box.center().y}));

    disc->visible = false;
    EXPECT_FALSE(holder->drawsAt(box.center()));
    disc->visible = true;
    holder->visible = false;
    EXPECT_FALSE(disc->drawsAt(box.center()));
    holder->visible = true;
    holder->removeFromParent();
    EXPECT_FALSE(disc->drawsAt(box.center()));
}

}  // namespace
}  // namespace kz
