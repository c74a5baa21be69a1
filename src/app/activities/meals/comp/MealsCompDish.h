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

// The way down the kitchen, as long as the screen is wide: the three belts, and the bin into which the last one drops
// what nobody took, in the units of the decor's `belts`.
struct MealsRoute {
    std::array<Mill, 3> mills;
    Point tub;
    // How fast the dishes ride, in the belts' units a second: on the longest belts a little faster, so that dishes sent
    // as often lie further apart and fewer ride at once.
    double speed = 130;
};

// A dish that comes onto the top belt, rides the three belts down the kitchen and falls off the end of the last one
// into the bin. It is always drawn whole and at full colour: it plops down onto the top belt's start, drops straight
// down from the end of each of the first two belts onto the start of the next, which lies under it, and at one even
// speed along each belt, so that dishes sent one after another stay as far apart as they came and never cover each
// other. The app's absence stops it where it is, except on Android, where it rides on.
class MealsCompDish : public Sprite {
public:
    // It comes so far along the way, in the belts' units: at the start of the top belt, or further down for the
    // dishes that are on the belts already when play begins.
    MealsCompDish(const std::string& key, const MealsRoute& route, double along = 0);

    // Ends the ride once; later calls do nothing.
    void dispose(bool validated = false);

    // The belt it rides: 0 to 2, and 3 once it falls off the last into the bin.
    [[nodiscard]] int mill() const { return currentMill; }
    // How long it still rides before it falls off the last belt.
    [[nodiscard]] Seconds rideLeft() const;
    // Standing on a belt: neither coming down onto the first nor dropping from one belt to the next.
    [[nodiscard]] bool onBelt() const { return settled; }

    // Its key, and whether it was given to the character.
    Signal<std::string, bool> dishRemoved;

private:
    // On along its belt from where it is, dropping off the end of the first two and falling off the last.
    void rideOn();
    void appear();
    void dropDown();
    void fall();
    void leaveApp();
    void comeBack();

    const MealsRoute route;
    const Ref<MovieClip> picture;
    int currentMill = 0;
    bool settled = false;
    bool dropping = false;
    bool gone = false;
    bool away = false;
    Point savedPos;
};

}  // namespace kz
