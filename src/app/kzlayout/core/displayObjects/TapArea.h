#pragma once

#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"

namespace kz {

// An invisible rectangle that takes touches.
class TapArea : public Sprite {
public:
    TapArea() { handCursor = true; }

    void cover(const Rect& box) { shape->clear().beginFill(0x000000, 0).drawRect(box); }

private:
    Ref<Shape> shape = add<Shape>();
};

}  // namespace kz
