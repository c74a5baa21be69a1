/*
 * Grabs a random rubbable thing whose answer agrees with `right`, swings the pointer across it for
 * 300ms beyond the game's `longerThan`, then lets go.
 */
#include "players/ScribblePlayer.h"

#include "players/Seen.h"

#include "runtime/core/Random.h"

namespace kz {

void playScribbling(Driver& driver, ScribbleGame& game, bool right) {
    const auto& view = dynamic_cast<const ActivityView&>(game);
    std::vector<Ref<DisplayObject>> choices = game.rubbable();
    std::erase_if(choices, [&](const auto& thing) { return answers(view, *thing) != right; });
    if (choices.empty()) return driver.wait(100ms);
    const Ref<DisplayObject> thing = Random::pick(choices);
    const auto start = Driver::touchPoint(thing);
    if (!start || !driver.grab(thing)) return;
    const Rect box = thing->stageBounds();
    const Seconds rubbing = game.scribbleRules().longerThan + 300ms;
    constexpr int strokes = 4;
    for (int stroke = 0; stroke < strokes; ++stroke) {
        // Strokes swing to either side of the start: an 80 by 40 box gives offsets (20, 5), then
        // (-20, -5).
        const double side = stroke % 2 == 0 ? 0.25 : -0.25;
        driver.glideTo(*start + Point{box.width * side, box.height * side / 2}, rubbing / strokes);
    }
    driver.release();
    driver.wait(200ms);
}

}  // namespace kz
