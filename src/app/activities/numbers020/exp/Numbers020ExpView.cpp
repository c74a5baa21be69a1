/*
 * Plays the weighing round by round: present() lets a bag still lying on the plate vanish first,
 * then dropBag() prepares the new bag and its weight before the fall starts. The scale's own
 * current frame is the state that tells the two cases apart. Celebrating adds a coin a moment
 * later; a skip makes the bag vanish and the pirate sad.
 */
#include "app/activities/numbers020/exp/Numbers020ExpView.h"

#include "app/activities/numbers020/comp/Numbers020CompModel.h"
#include "app/sound/SoundManager.h"
#include "runtime/text/TextField.h"

namespace kz {
namespace {

constexpr int bagOnPlateFrame = 37;
constexpr int bagVanishesFrame = 3;
constexpr int sadPirateFrame = 2;

}  // namespace

Numbers020ExpView::Numbers020ExpView() : scale(ui->child("scale")) {
    startSounds(0.2, {"coinSound"});
    addMouthForLipSync({512, 362}, 0.8);
    ui->child("pirate").on("animFinished").add(this, [this] { showMouth(); });
}

void Numbers020ExpView::present(const std::string& key) {
    if (scale.currentFrame() != bagOnPlateFrame) return dropBag(key);
    // The drop comes later, so the closure holds its own copy of the key; addOnce keeps this
    // round's key from falling again in later rounds.
    scale.on("disapeared").addOnce(this, [this, key] { dropBag(key); });
    scale.gotoAndPlay("disappear");
}

void Numbers020ExpView::dropBag(const std::string& number) {
    // Nothing falls on the plate for 0, and the scale shows 0.
    const int weight = Numbers020CompModel::getIntFromString(number);
    scale.child("bag").gotoAndStop(weight == 0 ? "empty" : "bag");
    scale.textField("weighResult.weigh").setText(std::to_string(weight));
    scale.gotoAndPlay("startFall");
}

void Numbers020ExpView::celebrate() {
    after(400ms, [this] { addCoins(); });
}

void Numbers020ExpView::addCoins() {
    SoundManager::play("coinSound");
    MovieClip& coins = ui->child("coins");
    coins.gotoAndStop(coins.currentFrame() + 1);
}

void Numbers020ExpView::skip() {
    scale.child("bag").gotoAndPlay(bagVanishesFrame);
    hideMouth();
    ui->child("pirate").gotoAndPlay(sadPirateFrame);
}

}  // namespace kz
