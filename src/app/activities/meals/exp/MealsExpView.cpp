#include "app/activities/meals/exp/MealsExpView.h"

#include "app/model/constants/Constants.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"
#include "runtime/core/Random.h"

namespace kz {
namespace {

using ResolutionTools::posX;
using ResolutionTools::posY;

constexpr double beltY = 705;
constexpr double gap = 80;
constexpr Seconds advanceTime = 500ms;
constexpr int wrongDishes = 5;
constexpr Seconds mouthAway = 1500ms;

}  // namespace

MealsExpView::MealsExpView()
    : bubble(*this, ui->child("bubble"), {136, 158}),
      belt(*this, ui->child("treadmill")),
      treadmillSprite(ui->add<Sprite>()) {
    treadmillSprite->name = "treadmillSprite";
    treadmillSprite->y = posY(beltY);
    startSounds(1, {"treadmill"});
    addMouthForLipSync({372, 470});
}

void MealsExpView::present(const std::string& key) {
    bubble.show(key);
    activateSoundTool();
}

void MealsExpView::celebrate() {
    disposeKivoBubble();
    inactivateSoundTool();
    bubble.hide();
    const auto dish = getClip("dish");
    dish->gotoAndStop(target());
    send(dish);
    everyoneReacts("goodAnswer");
}

void MealsExpView::skip() {
    bubble.hide();
    const auto dish = getClip("fakeDish");
    dish->gotoAndStop(1 + Random::index(wrongDishes));
    send(dish);
    everyoneReacts("wrongAnswer");
}

void MealsExpView::send(const Ref<MovieClip>& dish) {
    // At the same place on the screen, however far the row has gone.
    dish->x = posX(Constants::LANDSCAPE_CENTER_OFFSET.x) - treadmillSprite->x;
    treadmillSprite->addChild(dish);
    const double distance = dish->width() + posX(gap);
    tween(treadmillSprite, advanceTime).x(treadmillSprite->x + distance);
    belt.advance(distance, advanceTime);
    SoundManager::play("treadmill");
}

void MealsExpView::everyoneReacts(const char* label) {
    react(label, mouthAway);
    ui->child("clients").gotoAndPlay(label);
}

}  // namespace kz
