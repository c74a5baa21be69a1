#include "players/SwipePlayer.h"

#include "runtime/core/Random.h"

namespace kz {

void playSwiping(Driver& driver, ForestAnimalsCompView& view, bool right) {
    std::vector<int> choices;
    for (int zone = 0; zone < view.placeCount(); ++zone) {
        const MovieClip* animal = view.pickable(zone);
        if (animal && view.isWanted(*animal) == right) choices.push_back(zone);
    }
    if (choices.empty()) return driver.wait(100ms);
    // Across the middle of its place, which no other place reaches into.
    const Rect place = view.plane(Random::pick(choices)).child("hit").stageBounds();
    const Point middle = place.center();
    driver.drag(middle - Point{place.width / 3, 0}, middle + Point{place.width / 3, 0}, 150ms);
    driver.wait(300ms);
}

}  // namespace kz
