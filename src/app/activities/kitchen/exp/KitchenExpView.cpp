#include "app/activities/kitchen/exp/KitchenExpView.h"

#include <algorithm>

#include "app/activities/KivoBubble.h"
#include "app/activities/PersonRig.h"
#include "app/model/constants/Constants.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"
#include "runtime/core/Runtime.h"

namespace kz {
namespace {

// Where the person rig of the cook stands: far enough in that she cheers with both hands on a 4:3 screen.
constexpr Point cookAt{335, 730};
constexpr Seconds stainGoes = 500ms;
// The food for the thing she thinks of falls onto it from a little above, splashes out and settles, larger than
// the mess it leaves when it is wiped, so that it is seen at once.
constexpr Seconds splashFalls = 260ms, splashSettles = 220ms;
constexpr double splashDrop = 90, splashFrom = 0.45, splashOver = 1.35, splashGrows = 1.7;
// A thing wiped clean leaps to about this height, a small one at most to so many times its size, a tall one a little.
constexpr Seconds leap = 300ms;
constexpr double leapHeight = 150, mostLeap = 1.8, leastLeap = 1.15;
// As long as her glad and sorry faces, which have mouths of their own.
constexpr Seconds cleaning = 1500ms, sorry = 1800ms;
// A thought let go leaves at once: it drifts up and away, smaller and fainter, gone within half a second, while the
// thing in it sinks back towards its place in the kitchen.
constexpr Seconds drifts = 500ms, sinksBack = 400ms;
constexpr double driftHeight = 60, driftScale = 0.7, sunkScale = 0.35;
// Her thought gives way to her hint, and comes back if the hint goes while she still thinks of it.
constexpr Seconds givesWay = 200ms;
// How much of the hint's radius its tail keeps clear of her mouth.
constexpr double mouthClear = 0.6;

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
    // The kitchen is clean until she thinks of a thing.
    for (const auto& stain : ui->child("stains").children()) {
        stainsAt[stain->name] = {stain->x, stain->y};
        stain->alpha = 0;
    }
    startSounds(1, {"liza_tache", "liza_nettoie"});
    addMouthForLipSync(mouthOfPerson(cookAt));
    Runtime::current().enterFrame.add(this, [this] { watchHint(); });
}

void KitchenExpView::watchHint() {
    const Sprite& place = ui->get<Sprite>("hint");
    Ref<DisplayObject> shown;
    for (const auto& child : place.children()) {
        if (dynamic_cast<KivoBubble*>(child.get())) shown = child;
    }
    if (shown.get() == hint.get()) return;
    hint = shown;
    MovieClip& thought = ui->child("bubble");
    if (!hint) {
        // Gone while she still thinks of the thing: her thought is back.
        if (!target().empty() && !wiped) tween(thought, givesWay).alpha(1);
        return;
    }
    // She says it in her thought's place, over her head: its tail to her mouth, and its picture not shown twice.
    auto& said = dynamic_cast<KivoBubble&>(*hint);
    const Point middle = thought.child("illuContainer").localToGlobal({});
    const Point moved = place.globalToLocal(middle) - place.globalToLocal(said.middle());
    said.x += moved.x;
    said.y += moved.y;
    const Point design = mouthOfPerson(cookAt);
    const Point mouth = activityView->localToGlobal(
        {static_cast<double>(ResolutionTools::posX(design.x + Constants::IPHONEX_FORMAT_GAP)),
         static_cast<double>(ResolutionTools::posY(design.y))});
    const double clear = said.radius() * mouthClear;
    said.pointAt({mouth.x - clear, mouth.y - clear, 2 * clear, 2 * clear});
    killTweens(thought);
    tween(thought, givesWay).alpha(0);
}

const DisplayObject& KitchenExpView::presented() const {
    return wiped ? *wiped : bubble.clip();
}

std::vector<Rect> KitchenExpView::keptClearOfMarks() const {
    // The star of a thing wiped clean comes beside it, over none of the other things to be named. (Her hint, said
    // before that, keeps clear of their messes.)
    std::vector<Rect> clear = ExpView::keptClearOfMarks();
    if (!wiped) return clear;
    // Nor on her hat, nor over it where she jumps up to cheer.
    if (const auto* head = ui->find("character")) {
        const Rect body = head->stageBounds();
        clear.push_back({body.x, 0, body.width, body.y + body.height / 2});
    }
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
    splash(key);
}

void KitchenExpView::splash(const std::string& key) {
    auto* stain = ui->find("stains." + key);
    const auto at = stainsAt.find(key);
    if (!stain || at == stainsAt.end()) return;
    killTweens(stain);
    const double scale = splashGrows;
    stain->setPosition({at->second.x, at->second.y - splashDrop});
    stain->setScale(scale * splashFrom);
    stain->alpha = 1;
    tween(stain, splashFalls)
        .y(at->second.y)
        .scale(scale * splashOver)
        .ease(Ease::quadIn)
        .next(splashSettles)
        .scale(scale)
        .ease(Ease::quadOut);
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

// The thing keeps its mess for another time; her thought leaves at once, and what was in it goes back to the thing.
void KitchenExpView::skip() {
    disposeKivoBubble();
    MovieClip& thought = ui->child("bubble");
    killTweens(thought);
    // Given way to her hint, it is back in the hint's place as that goes, and leaves the same way.
    if (hint) thought.alpha = 1;
    tween(thought, drifts).y(thoughtAt.y - driftHeight).scale(thoughtScale * driftScale).alpha(0).ease(Ease::quadOut);
    MovieClip& holder = thought.child("illuContainer");
    const auto* thing = ui->find("thing_" + current);
    if (thing && holder.numChildren() > 0) {
        DisplayObject& picture = holder.childAt(0);
        const Point back = holder.globalToLocal(thing->stageBounds().center());
        tween(picture, sinksBack).x(back.x).y(back.y).scale(picture.scaleX * sunkScale).ease(Ease::quadIn);
    }
    react("wrongAnswer", sorry);
    SoundManager::play("liza_tache");
}

}  // namespace kz
