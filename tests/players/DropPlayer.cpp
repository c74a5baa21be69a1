#include "players/DropPlayer.h"

#include <map>

#include "runtime/core/Random.h"

namespace kz {

void playDropping(Driver& driver, DropView& view, bool right) {
    if (!view.takesDrops()) return;
    // Where everything was before the wait: a child takes nothing that is still sliding in, and carries nothing to a
    // place still on its way, as animals that walk on. Their places, not their boxes, which grow and shrink with what
    // plays in them, as the flames of a fire.
    const auto place = [](const DisplayObject& thing) { return thing.stageMatrix().map({0, 0}); };
    std::map<const DisplayObject*, Point> before;
    for (const auto* shown : {&view.things, &view.zones}) {
        for (const auto& thing : *shown) before[thing.get()] = place(*thing);
    }
    const auto still = [&](const DisplayObject& thing) {
        const auto was = before.find(&thing);
        return was != before.end() && (was->second - place(thing)).length() < 1;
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
            if (!still(*thing) || !still(*zone)) return;
            const Point from = *Driver::touchPoint(thing);
            if (!driver.grab(thing)) return;
            driver.aimAt(zone, 600ms);
            driver.glideTo(zone->stageBounds().center(), 200ms);
            // What is asked may change while the thing is carried, as when the next word comes: one that would now
            // answer otherwise than meant is taken back and let go where it was, which answers nothing.
            if (view.fits(*thing, *zone) != right) driver.glideTo(from, 200ms);
            return driver.release();
        }
    }
}

}  // namespace kz
