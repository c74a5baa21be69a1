/*
 * Steps the current runtime frame by frame, turning a time into whole frames.
 */
#pragma once

#include "runtime/core/Runtime.h"

namespace kz {

inline void runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Runtime::current().step();
}

inline void runFor(Seconds time) {
    runFrames(nearest(time.count() * framesPerSecond));
}

}  // namespace kz
