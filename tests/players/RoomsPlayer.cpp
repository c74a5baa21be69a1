#include "players/RoomsPlayer.h"

#include "players/Seen.h"
#include "runtime/core/Random.h"

namespace kz {
namespace {

// At level 1 the room to go to is the one where the marker can be seen, whatever it shows; a wrong room's marker may
// be there with nothing to see.
bool asked(const RoomsView& view, const MovieClip& room) {
    if (view.level > 1) return !heard(view).empty() && shownBy(room) == heard(view);
    const DisplayObject& marker = view.marker(room);
    return marker.visible && marker.alpha > 0.5 && !marker.localBounds().isEmpty();
}

}  // namespace

void playRooms(Driver& driver, RoomsView& view, bool right) {
    // A character that takes no presses is resting, and not to be taken yet.
    if (!view.takesDrops() || !view.character->handCursor || !Driver::touchPoint(view.character)) return;
    // Time to hear the word.
    driver.wait(view.level == 1 ? 100ms : 500ms);
    for (const auto& zone : Random::shuffled(view.zones)) {
        const auto* room = dynamic_cast<const MovieClip*>(zone.get());
        if (!room || asked(view, *room) != right) continue;
        if (!driver.grab(view.character)) return;
        driver.aimAt(zone, 500ms);
        driver.glideTo(zone->stageBounds().center(), 200ms);
        return driver.release();
    }
}

}  // namespace kz
