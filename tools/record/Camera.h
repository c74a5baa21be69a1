#pragma once

#include "record/Footage.h"
#include "runtime/core/Owner.h"

namespace kz::record {

// Films the stage and stands in for the speakers. Set it up early: the mixer only moves on while it is listened to.
class Camera : public Owner {
public:
    explicit Camera(Size size);

    // From the next frame on.
    void roll() { rolling = true; }

    Footage footage;

private:
    void takeFrame();

    bool rolling = false;
    int framesTaken = 0;
};

}  // namespace kz::record
