#include "players/SnowballPlayer.h"

#include "players/Seen.h"

namespace kz {

void playSnowballs(Driver& driver, WinterClothesCompView& view, bool right) {
    if (!view.thrower->isDragged()) {
        driver.wait(300ms);
        if (driver.grab(view.thrower) && !view.thrower->isDragged()) driver.release();
        return;
    }
    for (int index = 0; index < WinterClothesCompView::snowmanCount; ++index) {
        const auto worthHitting = [&] {
            return view.canBeHit(index) && answers(view, view.snowman(index).child("clothes")) == right;
        };
        if (!worthHitting()) continue;
        const double way = view.snowman(index).localToGlobal({}).x - view.thrower->localToGlobal({}).x;
        driver.glideTo(stage().pointerPosition() + Point{way, 0}, 400ms);
        if (worthHitting()) driver.release();
        return;
    }
}

}  // namespace kz
