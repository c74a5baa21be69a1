#pragma once

#include <array>
#include <string>

#include "runtime/display/MovieClip.h"

namespace kz {

// One of the three belts of the kitchen, in the units of the decor's `belts`; a dish riding it leans by `tilt` degrees.
struct Mill {
    Point start;
    Point end;
    double tilt;
};

inline constexpr std::array<Mill, 3> mealsMills{{
    {{345, 58}, {1113, 118}, 4.5},
    {{1113, 328}, {562, 388}, -6.2},
    {{562, 598}, {1123, 658}, 6.1},
}};

// A dish that drops onto the top belt, rides the three belts down the kitchen and falls off the end of the last one.
// The app's absence stops it where it is, except on Android, where it rides on.
class MealsCompDish : public Sprite {
public:
    explicit MealsCompDish(const std::string& key);

    // Ends the ride once; later calls do nothing.
    void dispose(bool validated = false);

    // The belt it rides or hops onto: 0 to 2, and 3 once it falls off the last.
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
