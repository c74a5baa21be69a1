#include "players/CatchingPlayer.h"

#include "players/Seen.h"

namespace kz {
namespace {

// Where on the stage the catcher should be: under the lowest thing to take, but clear of the others that are landing.
double bestPlace(const CatchingView& view, bool right) {
    const Rect catcher = view.catcher().stageBounds();
    double goal = catcher.center().x;
    std::vector<Rect> dangers;
    bool chosen = false;
    for (const auto& thing : view.falling) {
        const Rect box = thing->stageBounds();
        if (box.y > catcher.bottom()) continue;
        if (answers(view, *thing) != right) {
            if (box.bottom() + box.height > catcher.y) dangers.push_back(box.grown(catcher.width / 2 + 4));
        } else if (!std::exchange(chosen, true)) {
            goal = box.center().x;
        }
    }
    const double here = catcher.center().x;
    for (const Rect& danger : dangers) {
        if (here <= danger.x)
            goal = std::min(goal, danger.x);
        else if (here >= danger.right())
            goal = std::max(goal, danger.right());
        else
            return danger.center().x > stage().size().width / 2.0 ? danger.x - 1 : danger.right() + 1;
    }
    return goal;
}

}  // namespace

void playCatching(Driver& driver, CatchingView& view, bool right) {
    if (!view.character->isDragged()) {
        driver.grab(view.character);
        return;
    }
    const double longestStep = stage().size().width / 30.0;
    const double step = (bestPlace(view, right) - view.catcher().stageBounds().center().x) / 3;
    driver.window().move(stage().pointerPosition() + Point{std::clamp(step, -longestStep, longestStep), 0});
}

}  // namespace kz
