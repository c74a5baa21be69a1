#include "players/ScannerPlayer.h"

#include <algorithm>

namespace kz {
namespace {

// The height at which the catcher should meet the first thing to take that is still coming, clear of the others.
std::optional<double> goal(const ScannerView& view, bool right) {
    const Rect zone = view.hitZone().stageBounds();
    const Ref<DisplayObject>* chosen = nullptr;
    for (const auto& thing : view.unjudged()) {
        const Rect box = thing->stageBounds();
        if (box.right() < zone.x || view.isWanted(thing->name) != right) continue;
        if (!chosen || box.x < (*chosen)->stageBounds().x) chosen = &thing;
    }
    if (!chosen) return std::nullopt;
    return (*chosen)->stageBounds().center().y;
}

// Whether a thing of the other kind would meet the catcher on its way to that height.
bool crossesOther(const ScannerView& view, bool right, double to) {
    const Rect zone = view.hitZone().stageBounds();
    const double top = std::min(zone.y, to - zone.height / 2);
    const double bottom = std::max(zone.bottom(), to + zone.height / 2);
    return std::ranges::any_of(view.unjudged(), [&](const auto& thing) {
        const Rect box = thing->stageBounds();
        return view.isWanted(thing->name) != right && box.x < zone.right() + zone.width && box.right() > zone.x &&
               box.bottom() > top && box.y < bottom;
    });
}

}  // namespace

void playScanning(Driver& driver, ScannerView& view, bool right) {
    if (!view.catcher().isDragged()) {
        driver.grab(view.catcher());
        return;
    }
    const auto to = goal(view, right);
    if (!to || (right && crossesOther(view, right, *to))) return driver.wait(50ms);
    const double here = view.hitZone().stageBounds().center().y;
    const double longestStep = stage().size().height / 20.0;
    const double step = std::clamp((*to - here) / 3, -longestStep, longestStep);
    driver.window().move(stage().pointerPosition() + Point{0, step});
    driver.wait(0s);
}

}  // namespace kz
