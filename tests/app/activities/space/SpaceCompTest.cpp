#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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

// What a ship nobody steers does not scan flies round it: never through it like a ghost, nor over the ship and the
// pilot's face; and the idle child earns nothing and is blamed for nothing.
TEST_F(SpaceCompTest, WhatTheIdleShipDoesNotScanFliesRoundIt) {
    launch({.machine = {.edition = "english"}});
    startGame(*app, "space", "comp", 1);
    auto& view = dynamic_cast<ScannerView&>(*runningGame()->aview);
    // Where the ship is drawn, without the light of its scanner, which things may cross; counted over the screen so
    // that any box is summed at once.
    const Size size = stage().size();
    BitmapData drawing(size.width, size.height);
    MovieClip& ship = view.catcher();
    const std::string label = ship.currentLabel();
    ship.gotoAndStop(1);
    drawing.draw(Ref<DisplayObject>(&ship), ship.stageMatrix());
    ship.gotoAndPlay(label);
    std::vector<int> drawn((size.width + 1) * (size.height + 1), 0);
    const auto at = [&](int x, int y) -> int& { return drawn[y * (size.width + 1) + x]; };
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            const int opaque = (drawing.pixel(x, y) >> 24) > 40 ? 1 : 0;
            at(x + 1, y + 1) = opaque + at(x, y + 1) + at(x + 1, y) - at(x, y);
        }
    }
    const auto shipIn = [&](const Rect& box) {
        const int left = std::clamp(static_cast<int>(box.x), 0, size.width);
        const int right = std::clamp(static_cast<int>(box.right()), 0, size.width);
        const int top = std::clamp(static_cast<int>(box.y), 0, size.height);
        const int bottom = std::clamp(static_cast<int>(box.bottom()), 0, size.height);
        return at(right, bottom) - at(left, bottom) - at(right, top) + at(left, top);
    };
    const Rect hull = view.catcher().child("grip").stageBounds();
    // The height at which each thing came in, and those that came in at the hull's and are now beside it.
    std::vector<std::pair<Ref<DisplayObject>, double>> cameAt;
    std::vector<Ref<DisplayObject>> wentRound;
    app->waitUntil(
        [&] {
            for (const auto& thing : view.stream.things) {
                if (thing->alpha < 0.05) continue;
                const Rect box = thing->stageBounds();
                auto came = std::ranges::find(cameAt, thing, [](const auto& seen) { return seen.first; });
                if (came == cameAt.end()) came = cameAt.insert(came, {thing, box.center().y});
                const double height = came->second;
                EXPECT_EQ(shipIn(box), 0) << thing->name << " flies over the ship or behind it";
                if (height > hull.y && height < hull.bottom() && box.center().x < hull.right() &&
                    box.right() > hull.x && std::ranges::find(wentRound, thing) == wentRound.end())
                    wentRound.push_back(thing);
            }
            return ::testing::Test::HasFailure();
        },
        25s);
    EXPECT_GE(wentRound.size(), 3U);
    EXPECT_EQ(AccountManager::currentAccountSelected->currentActivitySummary->errors(), 0);
    EXPECT_EQ(AccountManager::currentAccountSelected->currentActivitySummary->goodAnswers(), 0);
}

}  // namespace
}  // namespace kz
