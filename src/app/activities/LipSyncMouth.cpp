#include "app/activities/LipSyncMouth.h"

#include <array>
#include <cmath>

#include "app/sound/SoundManager.h"
#include "app/utils/global.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Runtime.h"

namespace kz {
namespace {

constexpr double quietLevel = 0.09;
constexpr double openingPerLevel = 1.6;
// The opening goes by steps of less than a pixel, so that a voice brings back the shapes drawn before instead of a new
// one each frame.
constexpr double openingSteps = 48;
// In the order of MouthType.
constexpr std::array labelVariants{"", "White", "Dark", "VeryDark", "Beak"};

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
    clip->scaleY = open ? std::round(level * openingPerLevel * openingSteps) / openingSteps * baseScale : baseScale;
}

void LipSyncMouth::hide(Seconds showAfter) {
    clip->visible = false;
    // A face that hides it for good must not get it back from a shorter reaction before.
    if (showAfter <= 0s) {
        backAt.reset();
        faceWatch.cancelAll();
        return killTweens(this);
    }
    const Seconds at = now() + showAfter;
    if (backAt && *backAt >= at) return;
    killTweens(this);
    faceWatch.cancelAll();
    backAt = at;
    delayedCall(this, showAfter, [this] { show(); });
}

void LipSyncMouth::hideWhile(const Ref<MovieClip>& face, const std::string& label, Seconds atMost) {
    const std::optional<Seconds> before = backAt;
    hide(atMost);
    // A longer wait asked before, or a mouth hidden for good, stays as it is.
    if (!backAt || backAt == before) return;
    watch(face, label);
}

void LipSyncMouth::watch(const Ref<MovieClip>& face, const std::string& label) {
    // Due before the next frame, which moves the face first and then runs this.
    faceWatch.after(Seconds(0.5 / framesPerSecond), [this, face, label] {
        if (!face->isOnStage() || face->currentLabel() != label) return show();
        watch(face, label);
    });
}

void LipSyncMouth::show() {
    killTweens(this);
    faceWatch.cancelAll();
    backAt.reset();
    clip->visible = true;
}

}  // namespace kz
