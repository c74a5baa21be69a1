#include "players/DropPlayer.h"

#include <algorithm>
#include <map>

#include "runtime/core/Random.h"

namespace kz {

void playDropping(Driver& driver, DropView& view, bool right) {
    if (!view.takesDrops()) return;
    // Where each thing was before the wait: a child takes nothing that is sliding in fast, as the food boxes that come
    // with the animals walking on; by the time the finger is there, another thing would be. Their places, not their
    // boxes, which grow and shrink with what plays in them.
    const auto place = [](const DisplayObject& thing) { return thing.stageMatrix().map({0, 0}); };
    std::map<const DisplayObject*, Point> before;
    for (const auto& thing : view.things) before[thing.get()] = place(*thing);
    const auto still = [&](const DisplayObject& thing) {
        const auto was = before.find(&thing);
        const Rect box = thing.stageBounds();
        return was != before.end() && (was->second - place(thing)).length() < std::min(box.width, box.height) / 2;
    };
    // Time to hear the word, and for what slides in to arrive.
    driver.wait(view.level == 1 ? 100ms : 700ms);
    for (const auto& thing : Random::shuffled(view.things)) {
        for (const auto& zone : Random::shuffled(view.zones)) {
            if (view.fits(*thing, *zone) != right) continue;
            if (!Driver::touchPoint(thing)) {
                // A child opens what the thing is shut in first.
                const Ref<DisplayObject> door = view.opener(*thing);
                if (door && Driver::touchPoint(door)) return void(driver.touch(door));
                continue;
            }
            // Only at level 1 does anything come in while it can be answered: later nothing is asked until it has come,
            // and what rides a belt, moving on through the longer wait, is taken all the same.
            if (view.level == 1 && !still(*thing)) return;
            const Point from = *Driver::touchPoint(thing);
            if (!driver.grab(thing)) return;
            driver.aimAt(zone, 600ms);
            driver.glideTo(view.middleOf(*zone), 200ms);
            // What is asked may change while the thing is carried, as when the next word comes: one that would now
            // answer otherwise than meant is taken back and let go where it was, which answers nothing.
            if (view.fits(*thing, *zone) != right) driver.glideTo(from, 200ms);
            return driver.release();
        }
    }
}

}  // namespace kz
