#include "app/activities/summerClothes/exp/SummerClothesExpView.h"

#include "app/activities/PersonRig.h"
#include "app/sound/SoundManager.h"

namespace kz {
namespace {

constexpr Seconds objectFade = 400ms;
constexpr Point emmaAt{350, 720};
constexpr double emmaScale = 0.95;

}  // namespace

SummerClothesExpView::SummerClothesExpView() : WalkingView(summerClothesWalk) {
    startSounds(0.5, {"barrow", "happy", "sad"});
    addMouthForLipSync(mouthOfPerson(emmaAt, emmaScale), emmaScale);
    for (const auto& thing : ui->get<Sprite>("wheelbarrow.load").children()) thing->alpha = 0;
}

Ref<MovieClip> SummerClothesExpView::makeItem(const std::string& key) {
    auto object = getClip("object");
    object->gotoAndStop(key);
    return object;
}

void SummerClothesExpView::settingOff() {
    SoundManager::play("barrow", true);
}

void SummerClothesExpView::arrived() {
    SoundManager::stopPlaying("barrow");
}

void SummerClothesExpView::celebrate() {
    tween(currentItem, objectFade).alpha(0);
    ui->child("wheelbarrow.load." + currentItem->name).alpha = 1;
    SoundManager::play("happy");
}

// The whole barrow is tipped out, not only the thing skipped.
void SummerClothesExpView::skip() {
    tween(currentItem, objectFade).alpha(0);
    for (const auto& thing : ui->get<Sprite>("wheelbarrow.load").children()) thing->alpha = 0;
    walkerReacts("wrong", "sad", 1s);
}

}  // namespace kz
