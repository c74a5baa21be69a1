/*
 * Finds the first closed chest whose gold agrees with the wanted outcome and carries the ship to
 * the middle of that chest's active zone, or returns at once if there is none or the view takes no
 * route.
 */
#include "players/TreasurePlayer.h"

#include <algorithm>

namespace kz {

void playTreasureHunt(Driver& driver, Numbers020CompView& view, bool right) {
    const auto& chests = view.chestSet();
    const auto chest =
        std::ranges::find_if(chests, [&](const auto& tried) { return !tried.open && view.holdsGold(tried) == right; });
    if (!view.takesRoute() || chest == chests.end()) return;
    const Point end = chest->clip->child("chestActiveZone").stageBounds().center();
    // Time to hear the number.
    driver.wait(500ms);
    driver.carry(view.ship, end);
}

}  // namespace kz
