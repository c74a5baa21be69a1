#include "app/activities/breakfast/exp/BreakfastExpView.h"

#include <array>

#include "app/activities/PersonRig.h"
#include "app/sound/SoundManager.h"

namespace kz {
namespace {

constexpr std::array<std::string_view, 4> spreads{"honey", "butter", "jam", "maple_syrup"};
constexpr Seconds nextAfterSkip = 1s;
// The person rig behind the table, at 560, 690 with scale 1.3.
constexpr double amyScale = 1.3;
constexpr Point mouthAt = mouthOfPerson({560, 690}, amyScale);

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
}

void BreakfastExpView::celebrate() {
    inactivateSoundTool();
    ui->get<Sprite>("plate").visible = false;
    if (isSpread(shown)) {
        character.gotoAndPlay("goodAnswertoast");
        SoundManager::play("happy_eat");
        character.on("tartine").addOnce(this, [this, key = shown] { character.child("tartine").gotoAndStop(key); });
    } else {
        character.gotoAndPlay("goodAnswerDrink");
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
    after(nextAfterSkip, [this] { needNewItem.dispatch(); });
}

}  // namespace kz
