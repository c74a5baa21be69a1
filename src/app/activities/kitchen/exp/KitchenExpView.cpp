#include "app/activities/kitchen/exp/KitchenExpView.h"

#include <algorithm>

#include "app/activities/PersonRig.h"
#include "app/sound/SoundManager.h"

namespace kz {
namespace {

// Where the person rig of the cook stands: far enough in that she cheers with both hands on a 4:3 screen.
constexpr Point cookAt{335, 730};
constexpr Seconds stainGoes = 500ms;
// A thing wiped clean leaps to about this height, a small one at most to so many times its size, a tall one a little.
constexpr Seconds leap = 300ms;
constexpr double leapHeight = 150, mostLeap = 1.8, leastLeap = 1.15;
// As long as her glad and sorry faces, which have mouths of their own.
constexpr Seconds cleaning = 1500ms, sorry = 1800ms;
// A thought let go drifts up and away, smaller and fainter, so that the child sees it go.
constexpr Seconds drifts = 700ms;
constexpr double driftHeight = 30, driftScale = 0.5;

}  // namespace

KitchenExpView::KitchenExpView()
    : bubble(*this, ui->child("bubble"), {148, 118}),
      sparkles(getClip("sparkles")),
      thoughtAt(ui->child("bubble").position()),
      thoughtScale(ui->child("bubble").scaleX) {
    // Over the whole kitchen, at the spot of the thing cleaned.
    ui->addChild(sparkles);
    sparkles->setTouchEnabled(false);
    sparkles->gotoAndStop("rest");
    startSounds(1, {"liza_tache", "liza_nettoie"});
    addMouthForLipSync(mouthOfPerson(cookAt));
}

const DisplayObject& KitchenExpView::presented() const {
    return wiped ? *wiped : bubble.clip();
}

std::vector<Rect> KitchenExpView::keptClearOfMarks() const {
    // The star of a thing wiped clean comes beside it, over none of the other things to be named. (Her hint, said
    // before that, keeps clear of their messes.)
    std::vector<Rect> clear = ExpView::keptClearOfMarks();
    if (!wiped) return clear;
    for (const auto& child : ui->children()) {
        if (child->name.starts_with("thing_") && child.get() != wiped) clear.push_back(child->stageBounds());
    }
    return clear;
}

void KitchenExpView::present(const std::string& key) {
    activateSoundTool();
    current = key;
    wiped = nullptr;
    // A new thought, in its place over her head.
    MovieClip& thought = ui->child("bubble");
    killTweens(thought);
    thought.setPosition(thoughtAt);
    thought.setScale(thoughtScale);
    bubble.show(key);
}

void KitchenExpView::celebrate() {
    inactivateSoundTool();
    disposeKivoBubble();
    bubble.hide();
    react("goodAnswer", cleaning);
    SoundManager::play("liza_nettoie");
    sparkles->gotoAndPlay(current);
    tween(ui->child("stains." + current), stainGoes).alpha(0);
    // The thing wiped clean leaps, so that the child sees what the word did, and its star comes beside it.
    if (auto* thing = ui->find("thing_" + current)) {
        wiped = thing;
        const double scale = std::clamp(leapHeight / thing->height(), leastLeap, mostLeap);
        tween(thing, leap).delay(stainGoes).scale(scale).ease(Ease::quadOut).next(leap).scale(1).ease(Ease::quadIn);
    }
}

// The stain stays, and so does the speech button; the thought drifts away.
void KitchenExpView::skip() {
    disposeKivoBubble();
    MovieClip& thought = ui->child("bubble");
    killTweens(thought);
    tween(thought, drifts).y(thoughtAt.y - driftHeight).scale(thoughtScale * driftScale).alpha(0).ease(Ease::quadIn);
    react("wrongAnswer", sorry);
    SoundManager::play("liza_tache");
}

}  // namespace kz
