#include "app/activities/meals/exp/MealsExpView.h"

#include <algorithm>
#include <cmath>

#include "app/model/constants/Constants.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"
#include "runtime/core/Random.h"
#include "runtime/display/Stage.h"

namespace kz {
namespace {

using ResolutionTools::posX;
using ResolutionTools::posY;

constexpr double beltY = 705;
constexpr double gap = 80;
constexpr Seconds advanceTime = 500ms;
constexpr int wrongDishes = 5;
constexpr Seconds mouthAway = 1500ms;
// What nobody ordered rides on past the clients and out of the kitchen, before the next wish comes up.
constexpr Seconds ridesOff = 1200ms;
constexpr double clearOfButton = 16;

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
    send(dish, ridesOff);
    // The cook and the clients look at it, unbothered (the speaking view turns their faces): nobody cries over a dish
    // that nobody named.
    ui->child("clients").gotoAndPlay("puzzled");
}

void MealsExpView::send(const Ref<MovieClip>& dish, std::optional<Seconds> offScreen) {
    // At the same place on the screen, however far the row has gone.
    dish->x = posX(Constants::LANDSCAPE_CENTER_OFFSET.x) - treadmillSprite->x;
    treadmillSprite->addChild(dish);
    double distance = dish->width() + posX(gap);
    const Seconds time = offScreen.value_or(advanceTime);
    if (offScreen) {
        // On along the belt, fading away, until its right side is just short of the speech button, so that it never
        // rides under it; its origin is its middle.
        const double buttonLeft = soundTool->visible ? soundTool->stageBounds().x : 1.0 * stage().size().width;
        const double stopsAt = ui->globalToLocal({buttonLeft - posX(clearOfButton), 0}).x;
        distance = std::max(1.0 * posX(gap), std::floor(stopsAt - (treadmillSprite->x + dish->x) - dish->width() / 2));
        tween(dish, time / 2).delay(time / 2).alpha(0);
    }
    tween(treadmillSprite, time).x(treadmillSprite->x + distance);
    belt.advance(distance, time);
    SoundManager::play("treadmill");
}

void MealsExpView::everyoneReacts(const char* label) {
    react(label, mouthAway);
    ui->child("clients").gotoAndPlay(label);
}

}  // namespace kz
