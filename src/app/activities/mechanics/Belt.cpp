/*
 * Tweens a belt's runs sideways: step and stepBy head for a fixed place and then return to 0,
 * while advance adds to where upperRun stands, keeps the remainder and leaves lowerRun still.
 */
#include "app/activities/mechanics/Belt.h"

#include "app/activities/DecorSize.h"
#include "app/utils/ResolutionTools.h"

namespace kz {
Belt::Belt(Owner& game, MovieClip& treadmill)
    : game(game),
      upperRun(treadmill.find("treadmillTop") ? treadmill.child("treadmillTop") : treadmill),
      lowerRun(treadmill.find<MovieClip>("treadmilBottom")) {}

void Belt::step(Seconds time, std::function<void()> done) {
    if (lowerRun) game.tween(lowerRun, time).x(ResolutionTools::posX(-decorWidth)).then([this] { lowerRun->x = 0; });
    game.tween(upperRun, time).x(ResolutionTools::posX(decorWidth)).then([this, done = std::move(done)] {
        // Back at 0 before done is called, so that a step started from done sets out from the
        // beginning.
        upperRun.x = 0;
        if (done) done();
    });
}

void Belt::stepBy(int distance, Seconds time, std::function<void()> done, Ease ease) {
    if (lowerRun) {
        game.tween(lowerRun, time).x(ResolutionTools::posX(-distance)).ease(ease).then([this] { lowerRun->x = 0; });
    }
    game.tween(upperRun, time).x(ResolutionTools::posX(distance)).ease(ease).then([this, done = std::move(done)] {
        upperRun.x = 0;
        if (done) done();
    });
}

void Belt::advance(double distance, Seconds time, std::function<void()> done) {
    game.tween(upperRun, time).x(upperRun.x + distance).then([this, done = std::move(done)] {
        // With a repeat of 1000, a run that ends at 2300 comes back to 300, while one at exactly
        // 1000 stays there.
        const int repeat = ResolutionTools::posX(decorWidth);
        while (upperRun.x > repeat) upperRun.x -= repeat;
        if (done) done();
    });
}

}  // namespace kz
