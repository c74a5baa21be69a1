#include "players/ScannerPlayer.h"

#include <algorithm>
#include <cmath>

#include "players/Seen.h"
#include "runtime/display/Stage.h"

namespace kz {
namespace {

// How far ahead of the catcher a thing of the other kind counts as coming, in widths of the catcher's zone.
constexpr double lookAhead = 1.2;

struct Sight {
    Rect zone;
    std::optional<double> goal;
    std::vector<Rect> dangers;
};

Sight look(const ScannerView& view, bool right) {
    Sight sight{.zone = view.hitZone().stageBounds()};
    const Rect& zone = sight.zone;
    double nearest = 0;
    for (const auto& thing : view.unjudged()) {
        const Rect box = thing->stageBounds();
        if (box.right() < zone.x) continue;
        if (answers(view, *thing) != right) {
            if (box.x < zone.right() + lookAhead * zone.width) sight.dangers.push_back(box);
        } else if (!sight.goal || box.x < nearest) {
            nearest = box.x;
            sight.goal = box.center().y;
        }
    }
    return sight;
}

// Whether the zone, centred at that height, would meet none of the dangers.
bool isSafe(const Sight& sight, double height) {
    return std::ranges::none_of(sight.dangers, [&](const Rect& danger) {
        return std::abs(danger.center().y - height) < (danger.height + sight.zone.height) / 2 + 4;
    });
}

}  // namespace

void playScanning(Driver& driver, ScannerView& view, bool right) {
    if (!view.catcher().isDragged()) {
        // A finger that has just let go of the catcher still rests on it, and takes it again where it is.
        DisplayObject& under = stage().targetAt(stage().pointerPosition());
        if (&under == &view.catcher() || view.catcher().contains(under)) return driver.press();
        driver.grab(view.catcher());
        return;
    }
    const Sight sight = look(view, right);
    const double here = sight.zone.center().y;
    const double longestStep = stage().size().height / 16.0;
    // Only where the ship can go: a finger that went on beyond the end of its rail would leave it standing there, and
    // the ship would not follow it back until the finger came back to it.
    const auto [top, bottom] = view.reach();
    double to = std::clamp(sight.goal.value_or(here), top, bottom);
    if (!isSafe(sight, to)) {
        // The safe height nearest to the goal, from those along the rail.
        std::optional<double> best;
        const int heights = static_cast<int>(2 * (bottom - top) / longestStep);
        for (int step = 0; step <= heights; ++step) {
            const double height = std::min(bottom, top + step * longestStep / 2);
            if (isSafe(sight, height) && (!best || std::abs(height - to) < std::abs(*best - to))) best = height;
        }
        to = best.value_or(here);
    }
    const double step = std::clamp(to - here, -longestStep, longestStep);
    // Never into harm on the way.
    if (!isSafe(sight, here + step) && isSafe(sight, here)) return driver.wait(0s);
    driver.window().move(stage().pointerPosition() + Point{0, step});
    driver.wait(0s);
}

}  // namespace kz
