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
constexpr int wrongDishes = 3;
constexpr Seconds mouthAway = 1500ms;
// A dish named rides to the clients as they cheer, and is taken a moment later, well before the next wish: the dish
// of a turn never stands on the belt as the next one is asked for.
constexpr Seconds ridesToClients = 900ms;
constexpr Seconds takenAfter = 1000ms, taken = 300ms;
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
    send(dish, Ride::toClients);
    everyoneReacts("goodAnswer");
}

void MealsExpView::skip() {
    bubble.hide();
    const auto dish = getClip("fakeDish");
    dish->gotoAndStop(1 + Random::index(wrongDishes));
    send(dish, Ride::pastThem);
    // The cook and the clients look at it, unbothered (the speaking view turns their faces): nobody cries over a dish
    // that nobody named.
    ui->child("clients").gotoAndPlay("puzzled");
}

void MealsExpView::send(const Ref<MovieClip>& dish, Ride ride) {
    // At the same place on the screen, however far the row has gone.
    dish->x = posX(Constants::LANDSCAPE_CENTER_OFFSET.x) - treadmillSprite->x;
    treadmillSprite->addChild(dish);
    // Where its middle, which is its origin, is on the belt, and the furthest that it can go: its right side just short
    // of the speech button.
    const double from = treadmillSprite->x + dish->x;
    const double buttonLeft = soundTool->visible ? soundTool->stageBounds().x : 1.0 * stage().size().width;
    double to = ui->globalToLocal({buttonLeft - posX(clearOfButton), 0}).x - dish->width() / 2;
    // Between the two clients, as they stand before their cheer lifts their arms.
    if (ride == Ride::toClients) to = std::min(to, ui->globalToLocal(ui->child("clients").stageBounds().center()).x);
    const double distance = std::max(1.0 * posX(gap), std::floor(to - from));
    const Seconds time = ride == Ride::toClients ? ridesToClients : ridesOff;
    if (ride == Ride::toClients) {
        tween(dish, taken).delay(takenAfter).alpha(0);
    } else {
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
