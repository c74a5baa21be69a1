#pragma once

#include <array>
#include <string>

#include "runtime/display/MovieClip.h"

namespace kz {

// One of the three belts of the kitchen, in the units of the decor's `belts`: where a dish rides it from and to. A dish
// and its shadow stay whole on the rubber, the widest a dish's half-width (90) inside the belt's ends.
struct Mill {
    Point start;
    Point end;
};

// The way down the kitchen, as long as the screen is wide: the three belts, and the tub into which the last one drops
// what nobody took, in the units of the decor's `belts`.
struct MealsRoute {
    std::array<Mill, 3> mills;
    Point tub;
};

// A dish that comes onto the top belt, rides the three belts down the kitchen and falls off the end of the last one
// into the tub. It never stops and never leaves a belt through the air: it fades in at a belt's start and out at its
// end, at one even speed all the way, so that dishes sent one after another stay as far apart as they came and never
// cover each other.
// The app's absence stops it where it is, except on Android, where it rides on.
class MealsCompDish : public Sprite {
public:
    // It comes so far along the way, in the belts' units: at the start of the top belt, or further down for the
    // dishes that are on the belts already when play begins.
    MealsCompDish(const std::string& key, const MealsRoute& route, double along = 0);

    // Its speed, in the belts' units.
    static constexpr double unitsPerSecond = 130;

    // Ends the ride once; later calls do nothing.
    void dispose(bool validated = false);

    // The belt it rides: 0 to 2, and 3 once it falls off the last into the tub.
    [[nodiscard]] int mill() const { return currentMill; }
    // How long it still rides before it falls off the last belt.
    [[nodiscard]] Seconds rideLeft() const;
    // Wholly there, neither fading in at a belt's start nor out at its end.
    [[nodiscard]] bool opaque() const { return picture->alpha >= 1; }

    // Its key, and whether it was given to the character.
    Signal<std::string, bool> dishRemoved;

private:
    // On along its belt from where it is, fading out toward the end of the first two and falling off the last.
    void rideOn();
    void appear();
    void fall();
    void leaveApp();
    void comeBack();

    const MealsRoute route;
    const Ref<MovieClip> picture;
    int currentMill = 0;
    bool gone = false;
    bool away = false;
    Point savedPos;
};

}  // namespace kz
