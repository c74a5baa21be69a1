#include "players/RoomsPlayer.h"

#include <algorithm>
#include <map>
#include <optional>

#include "players/Seen.h"
#include "runtime/core/Random.h"

namespace kz {
namespace {

// How much of each room's marker shows: at level 1 the room to go to is the one where the marker can be seen, whatever
// it shows; a wrong room's marker may be there with nothing to see.
std::map<const MovieClip*, double> markersSeen(const RoomsView& view) {
    std::map<const MovieClip*, double> seen;
    for (const auto& room : view.rooms()) {
        const DisplayObject& marker = view.marker(*room);
        const bool drawn = marker.visible && !marker.localBounds().isEmpty();
        seen[room.get()] = drawn ? marker.alpha : 0;
    }
    return seen;
}

// Whether the room is the one asked, from its marker now and a moment before. A careful child goes only where the
// marker is coming or plainly there, not where it is going, and keeps away from any room where some of it shows.
bool asked(const RoomsView& view, const MovieClip& room, bool right, const std::map<const MovieClip*, double>& before) {
    if (view.level > 1) return !heard(view).empty() && shownBy(room) == heard(view);
    const double now = markersSeen(view).at(&room);
    return right ? now > 0 && now >= before.at(&room) : now > 0;
}

// Where the finger can let go of the character over no room: where it was taken, unless it stood in a room then, as
// the pupil stays in the one found; else somewhere along the bottom or the top of the screen.
Point outsideEveryRoom(const RoomsView& view, Point from) {
    const auto clear = [&](Point at) {
        return std::ranges::none_of(view.zones, [&](const auto& zone) { return zone->hitTestPoint(at); });
    };
    if (clear(from)) return from;
    const Size screen = stage().size();
    for (int step = 1; step < 20; ++step) {
        for (const double y : {screen.height - 30.0, 30.0}) {
            if (const Point at{screen.width * step / 20.0, y}; clear(at)) return at;
        }
    }
    return from;
}

}  // namespace

void playRooms(Driver& driver, RoomsView& view, bool right) {
    // A character that takes no presses is resting, and not to be taken yet.
    if (!view.takesDrops() || !view.character->handCursor || !Driver::touchPoint(view.character)) return;
    // Time to hear the word.
    const auto before = markersSeen(view);
    driver.wait(view.level == 1 ? 100ms : 500ms);
    for (const auto& zone : Random::shuffled(view.zones)) {
        const auto* room = dynamic_cast<const MovieClip*>(zone.get());
        if (!room || asked(view, *room, right, before) != right) continue;
        const std::optional<Point> from = Driver::touchPoint(view.character);
        if (!from || !driver.grab(view.character)) return;
        driver.aimAt(zone, 500ms);
        const auto onTheWay = markersSeen(view);
        driver.glideTo(zone->stageBounds().center(), 200ms);
        // The marker may come or go while the character is carried: one that would now answer otherwise than meant is
        // taken back and let go over no room, which answers nothing.
        if (asked(view, *room, right, onTheWay) != right) driver.glideTo(outsideEveryRoom(view, *from), 200ms);
        return driver.release();
    }
}

}  // namespace kz
