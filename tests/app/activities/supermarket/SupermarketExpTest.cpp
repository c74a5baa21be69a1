#include "app/activities/ActivityController.h"
#include "app/activities/speaking/ExpView.h"
#include "catalogue/Catalogue.h"
#include "players/Players.h"
#include "runtime/display/Stage.h"
#include "support/AppTest.h"

namespace kz {
namespace {

class SupermarketExpTest : public AppTest, public testing::WithParamInterface<Size> {};

// The shop is not in its own aisle: the walk goes out into a scene of its own that fills the screen at any shape, and
// what is named there is the shop alone, wholly in view, so that the speech button comes back for it and the marks and
// the hint find room beside it. Named, the shop pops away and the scene stays, to be walked out of.
TEST_P(SupermarketExpTest, TheShopIsNamedInASceneOfItsOwnThatFillsTheScreen) {
    if (!Catalogue::isFinished("supermarket")) GTEST_SKIP() << "supermarket is not finished yet";
    launch({.machine = {.edition = "english", .size = GetParam()}});
    startGame(*app, "supermarket", "exp", 1);
    auto& view = dynamic_cast<ExpView&>(*runningGame()->aview);
    ASSERT_TRUE(app->waitUntil([&] { return view.soundTool->takesTaps(); }, 10s));
    view.updateNewItem("supermarket");
    ASSERT_TRUE(app->waitUntil([&] { return view.soundTool->takesTaps(); }, 10s)) << "the button never came back";

    const Size screen = stage().size();
    const auto& things = view.ui->get<Sprite>("itemContainer");
    const DisplayObject& scene = *things.children().back();
    const Rect around = scene.stageBounds();
    EXPECT_LE(around.x, 0);
    EXPECT_GE(around.right(), screen.width);
    const DisplayObject& shop = view.presented();
    ASSERT_NE(&shop, &scene) << "the whole scene is named";
    const Rect named = ExpView::drawnBounds(shop);
    EXPECT_GE(named.x, 0);
    EXPECT_LE(named.right(), screen.width);
    EXPECT_LT(named.width, screen.width / 2);

    view.answeredRight();
    app->wait(600ms);
    EXPECT_FALSE(shop.isShown() && ExpView::drawnBounds(shop).width > 1) << "the shop has not popped away";
    EXPECT_TRUE(scene.isShown());
    EXPECT_LE(scene.stageBounds().x, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, SupermarketExpTest, testing::Values(Size{1024, 768}, Size{2436, 1125}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace kz
