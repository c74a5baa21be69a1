#pragma once

#include <array>
#include <string>

#include "runtime/display/MovieClip.h"

namespace kz {

// One of the three belts of the kitchen, in the units of the decor's `belts`: where a dish rides it from and to. A dish
// and its shadow stay whole on the rubber, the widest a dish's half-width (90) inside the belt's ends, and it hops from
// there down onto the next.
struct Mill {
    Point start;
    Point end;
};

inline constexpr std::array<Mill, 3> mealsMills{{
    {{540, 83}, {1070, 83}},
    {{1070, 373}, {608, 373}},
    {{608, 643}, {1028, 643}},
}};

// A dish that drops onto the top belt, rides the three belts down the kitchen and falls off the end of the last one
// into the tub.
// The app's absence stops it where it is, except on Android, where it rides on.
class MealsCompDish : public Sprite {
public:
    explicit MealsCompDish(const std::string& key);

    // Ends the ride once; later calls do nothing.
    void dispose(bool validated = false);

    // The belt it rides or hops onto: 0 to 2, and 3 once it falls off the last into the tub.
    [[nodiscard]] int mill() const { return currentMill; }
    [[nodiscard]] bool hopping() const { return changingMill; }

    // Its key, and whether it was given to the character.
    Signal<std::string, bool> dishRemoved;

private:
    void changeMill();
    // To the end of the belt, from where the dish is.
    void slideMill();
    void fall();
    void leaveApp();
    void comeBack();

    int currentMill = 0;
    bool changingMill = false;
    bool gone = false;
    bool away = false;
    Point savedPos;
};

}  // namespace kz
