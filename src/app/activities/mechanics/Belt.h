#pragma once

#include <functional>

#include "runtime/display/MovieClip.h"

namespace kz {

// A conveyor belt that seems to run on: a step shifts its picture by as much as it repeats, then sets it back.
class Belt {
public:
    // The treadmill is the moving layer itself, or holds an upper run and a lower one, which goes the other way.
    // Steps end with `game`.
    Belt(Owner& game, MovieClip& treadmill);
    // Moves the belt on by `distance` (in its parent's units) from where it stands, and leaves it there: once it is
    // past one repeat of its picture, it is set back by one, which does not show.
    void advance(double distance, Seconds time, std::function<void()> done = {});

    void step(Seconds time, std::function<void()> done = {});
    // A step by `distance` design units, for a belt whose picture repeats at that distance; things that ride on it
    // move at an even speed.
    void stepBy(int distance, Seconds time, std::function<void()> done = {}, Ease ease = Ease::linear);

private:
    Owner& game;
    MovieClip& upperRun;
    MovieClip* const lowerRun;
};

}  // namespace kz
