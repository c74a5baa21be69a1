#include "app/activities/breakfast/exp/BreakfastExpView.h"

#include <array>

#include "app/activities/PersonRig.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"

namespace kz {
namespace {

constexpr std::array<std::string_view, 4> spreads{"honey", "butter", "jam", "maple_syrup"};
constexpr Seconds nextAfterSkip = 1s;
// The person rig behind the table, as the decor places her.
constexpr double amyScale = 1;
constexpr Point mouthAt = mouthOfPerson({560, 632}, amyScale);
// What is served slides along the table from the kitchen side, on the right, to its place before her. One left
// unnamed slides back that way a little along the table top, whole, as soon as her sorry face has begun, fading as it
// goes, so that it is gone well before the table's end, and before the next comes.
constexpr double servedFrom = 340, slidesBackBy = 120;
constexpr Seconds slidesIn = 450ms, takenAwayAfter = 150ms, slidesOut = 600ms, fadesAfter = 150ms;

}  // namespace

bool BreakfastExpView::isSpread(const std::string& key) {
    return std::ranges::find(spreads, key) != spreads.end();
}

BreakfastExpView::BreakfastExpView() : character(ui->child("char")) {
    asksOnPresenting = false;
    addMouthForLipSync(mouthAt, amyScale, MouthType::dark);
    // Her face is free at rest and at the end of each reaction: the mouth comes back then.
    character.on("complete").add(this, [this] { showMouth(); });
    startSounds(1, {"happy", "happy_eat", "unhappy"});
}

void BreakfastExpView::present(const std::string& key) {
    disposeKivoBubble();
    askQuestion();
    activateSoundTool();
    shown = key;
    Sprite& plate = ui->get<Sprite>("plate");
    plate.removeChildren();
    plate.visible = true;
    const Ref<MovieClip> item = getClip("items");
    item->gotoAndStop(key);
    plate.addChild(item);
    item->x = ResolutionTools::posX(servedFrom);
    item->alpha = 0;
    tween(item, slidesIn).x(0).alpha(1).ease(Ease::quadOut);
}

void BreakfastExpView::celebrate() {
    inactivateSoundTool();
    ui->get<Sprite>("plate").visible = false;
    if (isSpread(shown)) {
        character.gotoAndPlay("goodAnswertoast");
        SoundManager::play("happy_eat");
        character.on("tartine").addOnce(this, [this, key = shown] { character.child("tartine").gotoAndStop(key); });
    } else {
        // She takes up the very thing that was served, in her hand.
        character.gotoAndPlay("goodAnswerDrink");
        MovieClip& held = ui->child("held");
        held.gotoAndPlay("lift");
        Sprite& plate = ui->get<Sprite>("plate");
        if (plate.numChildren() > 0) {
            const Ref<DisplayObject> item(&plate.childAt(0));
            killTweens(*item);
            item->x = 0;
            item->y = 0;
            item->alpha = 1;
            held.get<Sprite>("taken").addChild(item);
        }
        SoundManager::play("happy");
    }
    hideMouth();
}

void BreakfastExpView::sorry() {
    character.gotoAndPlay("wrongAnswer");
    SoundManager::play("unhappy");
    hideMouth();
}

void BreakfastExpView::onWrongAnswer(Rect answered, Seconds delay) {
    ExpView::onWrongAnswer(answered, delay);
    if (isPlaying()) sorry();
}

void BreakfastExpView::skip() {
    sorry();
    inactivateSoundTool();
    after(takenAwayAfter, [this] {
        Sprite& plate = ui->get<Sprite>("plate");
        if (plate.numChildren() == 0) return;
        DisplayObject& item = plate.childAt(0);
        tween(item, slidesOut).x(ResolutionTools::posX(slidesBackBy)).ease(Ease::quadInOut);
        tween(item, slidesOut - fadesAfter, Replace::properties).delay(fadesAfter).alpha(0);
    });
    after(nextAfterSkip, [this] { needNewItem.dispatch(); });
}

}  // namespace kz
