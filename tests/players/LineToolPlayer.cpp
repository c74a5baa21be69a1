#include "players/LineToolPlayer.h"

#include "players/Seen.h"

#include "runtime/core/Random.h"
#include "runtime/display/Stage.h"

namespace kz {

void playLineTool(Driver& driver, LineToolGame& game, bool right) {
    const LineTool& tool = game.lineTool();
    const auto& view = dynamic_cast<const ActivityView&>(game);
    if (!tool.judging || !tool.tool->isShown()) return driver.wait(100ms);
    // Only what can be seen: things that swim in from beyond the edge of a narrow screen are not there yet.
    const Rect screen{0, 0, 1.0 * stage().size().width, 1.0 * stage().size().height};
    std::vector<Ref<DisplayObject>> choices;
    for (const auto& thing : tool.catchable()) {
        const bool seen = thing->isShown() && screen.contains(thing->stageBounds().center());
        if (seen && answers(view, *thing) == right) choices.push_back(thing);
    }
    if (choices.empty()) return driver.wait(100ms);
    const Ref<DisplayObject> thing = Random::pick(choices);
    if (!driver.grab(tool.tool)) return;
    driver.aimAt(thing, 300ms);
    // It may have moved on meanwhile.
    driver.glideTo(thing->stageBounds().center(), 100ms);
    driver.release();
    driver.wait(300ms);
}

}  // namespace kz
