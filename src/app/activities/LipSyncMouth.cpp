#include "app/activities/LipSyncMouth.h"

#include <array>

#include "app/sound/SoundManager.h"
#include "app/utils/global.h"
#include "runtime/core/Runtime.h"

namespace kz {
namespace {

constexpr double quietLevel = 0.09;
constexpr double openingPerLevel = 1.6;
// In the order of MouthType.
constexpr std::array labelVariants{"", "White", "Dark", "VeryDark"};

}  // namespace

LipSyncMouth::LipSyncMouth(double scale, MouthType type)
    : clip(global::getMCInterface("mouthForLipSync")),
      baseScale(scale),
      variant(labelVariants.at(static_cast<std::size_t>(type))) {
    clip->name = "mouth";
    clip->setTouchEnabled(false);
    clip->setScale(scale);
    follow(0);
    SoundManager::soundComputeEvent.add(this, &LipSyncMouth::follow);
}

void LipSyncMouth::follow(double level) {
    const bool open = level >= quietLevel;
    clip->gotoAndStop((open ? "open" : "closed") + variant);
    clip->scaleY = open ? level * openingPerLevel * baseScale : baseScale;
}

void LipSyncMouth::hide(Seconds showAfter) {
    clip->visible = false;
    // A face that hides it for good must not get it back from a shorter reaction before.
    if (showAfter <= 0s) {
        backAt.reset();
        return killTweens(this);
    }
    const Seconds at = now() + showAfter;
    if (backAt && *backAt >= at) return;
    killTweens(this);
    backAt = at;
    delayedCall(this, showAfter, [this] { show(); });
}

void LipSyncMouth::show() {
    killTweens(this);
    backAt.reset();
    clip->visible = true;
}

}  // namespace kz
