#include <gtest/gtest.h>

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/Scanner.h"
#include "app/model/account/AccountManager.h"
#include "players/Players.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "support/AppTest.h"

namespace kz {
namespace {

class SpaceCompTest : public AppTest {};

// A fireball that meets a ship nobody steers flies by in front of it, as nearer to the child, not through it like a
// ghost; and the idle child is blamed for nothing.
TEST_F(SpaceCompTest, AFireballThatMeetsTheIdleShipFliesByInFrontOfIt) {
    launch({.machine = {.edition = "english"}});
    startGame(*app, "space", "comp", 1);
    auto& view = dynamic_cast<ScannerView&>(*runningGame()->aview);
    const Rect ship = view.catcher().child("grip").stageBounds();
    Ref<DisplayObject> met;
    ASSERT_TRUE(app->waitUntil(
        [&] {
            for (const auto& thing : view.stream.things) {
                const Rect box = thing->stageBounds();
                if (thing->name == "fireball" && box.center().x < ship.right() && box.intersects(ship)) met = thing;
            }
            return met != nullptr;
        },
        60s));
    const Rect over = met->stageBounds().intersected(ship);
    const Size size = stage().size();
    // The screen with and without the fireball, and the ship and the fireball each drawn alone.
    const auto draw = [&](const Ref<DisplayObject>& what, const Matrix& placed) {
        BitmapData drawing(size.width, size.height);
        drawing.draw(what, placed);
        return drawing;
    };
    const Ref<DisplayObject> screen(&stage());
    const BitmapData shown = draw(screen, {});
    met->visible = false;
    const BitmapData hidden = draw(screen, {});
    met->visible = true;
    const Ref<DisplayObject> shipAlone(&view.catcher());
    const BitmapData shipDrawn = draw(shipAlone, shipAlone->stageMatrix());
    const BitmapData fireballDrawn = draw(met, met->stageMatrix());
    const auto opaque = [](const BitmapData& drawing, int x, int y) { return (drawing.pixel(x, y) >> 24) > 200; };
    // Where both are drawn, the one in front is seen.
    int differing = 0;
    int counted = 0;
    for (int y = static_cast<int>(over.y); y < static_cast<int>(over.bottom()); ++y) {
        for (int x = static_cast<int>(over.x); x < static_cast<int>(over.right()); ++x) {
            if (!opaque(shipDrawn, x, y) || !opaque(fireballDrawn, x, y)) continue;
            ++counted;
            differing += shown.pixel(x, y) != hidden.pixel(x, y);
        }
    }
    ASSERT_GT(counted, 0);
    EXPECT_GT(static_cast<double>(differing) / counted, 0.9) << "the fireball is hidden behind the ship";
    EXPECT_EQ(AccountManager::currentAccountSelected->currentActivitySummary->errors(), 0);
}

}  // namespace
}  // namespace kz
