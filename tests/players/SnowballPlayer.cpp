#include "players/SnowballPlayer.h"

#include "players/Seen.h"
#include "runtime/core/Random.h"

namespace kz {

// One whole throw in one move: a throw split across short plays would be let go wherever she stood when one ended.
void playSnowballs(Driver& driver, WinterClothesCompView& view, bool right) {
    for (int index = 0; index < WinterClothesCompView::snowmanCount; ++index) {
        const auto worthHitting = [&] {
            return view.canBeHit(index) && answers(view, view.snowman(index).child("clothes")) == right;
        };
        if (!worthHitting()) continue;
        if (!view.thrower->isDragged()) {
            // She takes no hold while she reloads, and a touch then would only be a tap on her.
            driver.wait(300ms);
            if (!worthHitting()) return;
            if (driver.grab(view.thrower) && !view.thrower->isDragged()) driver.release();
            if (!view.thrower->isDragged()) return;
        }
        // Somewhere in front of it, as a child stands, rarely just under its middle.
        const double aside = view.snowman(index).stageBounds().width * Random::between(-0.12, 0.12);
        const double way = view.snowman(index).localToGlobal({}).x + aside - view.thrower->localToGlobal({}).x;
        driver.glideTo(stage().pointerPosition() + Point{way, 0}, 400ms);
        if (worthHitting()) driver.release();
        return;
    }
    driver.wait(100ms);
}

}  // namespace kz
