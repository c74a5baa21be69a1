/*
 * Ticks once per point of the score, signalling and sounding each count, and lights a star on the
 * tick that reaches its threshold.
 */
#include "app/view/interfaces/StarCountUp.h"

#include <algorithm>

#include "app/sound/SoundManager.h"
#include "runtime/display/MovieClip.h"

namespace kz {
namespace {

constexpr Seconds countStep = 130ms;

}  // namespace

StarCountUp::StarCountUp(MovieClip& screen, int score, const Scale& scale)
    : screen(screen), scale(scale), timer(countStep, score) {
    timer.ticked.add(this, &StarCountUp::countOne);
    timer.completed.add(this, [this] { completed.dispatch(); });
    if (score > 0) timer.start();
}

int StarCountUp::starsFor(int score, const Scale& scale) {
    // With a scale of 3, 6, 9, a score of 7 meets two thresholds and gives two stars.
    return static_cast<int>(std::ranges::count_if(scale, [score](int needed) { return score >= needed; }));
}

void StarCountUp::countOne() {
    const int count = timer.currentCount();
    counted.dispatch(count);
    SoundManager::play(SoundManager::scoreCountSound);
    const int stars = starsFor(count, scale);
    // Compared with the count before, so a star lights on one tick only.
    if (stars == starsFor(count - 1, scale)) return;
    const std::string star = "star" + std::to_string(stars);
    SoundManager::play(star + "Sound");
    screen.child(star).gotoAndStop(2);
    starLit.dispatch(stars);
}

}  // namespace kz
