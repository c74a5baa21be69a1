#include "app/activities/meals/comp/MealsCompDish.h"

#include "app/activities/ActivityView.h"
#include "app/model/constants/Constants.h"
#include "app/utils/ResolutionTools.h"
#include "runtime/core/Runtime.h"

namespace kz {
namespace {

using ResolutionTools::pos;
using ResolutionTools::posX;

// Down in the tub at the end of the last belt, behind its front.
constexpr Point inTheTub{1201, 717};
constexpr double unitsPerSecond = 130;
// How long a dish takes to fade in at a belt's start, and out at the end of the first two, riding all the while.
constexpr Seconds fades = 400ms;
constexpr Seconds fallTime = 450ms;

// In design units.
double unitsBetween(Point from, Point to) {
    return (to - from).length() / posX(1.0);
}

Seconds riding(double units) {
    return Seconds(units / unitsPerSecond);
}

}  // namespace

MealsCompDish::MealsCompDish(const std::string& key) : picture(ActivityView::getClip("dish")) {
    name = key;
    picture->gotoAndStop(key);
    addChild(picture);
    if (!Constants::isAndroid()) {
        Runtime::current().deactivated.add(this, &MealsCompDish::leaveApp);
        Runtime::current().activated.add(this, &MealsCompDish::comeBack);
    }
    setPosition(pos(mealsMills.front().start));
    picture->setOpacity(0);
    appear();
    rideOn();
}

void MealsCompDish::appear() {
    tween(*picture, fades * (1 - picture->alpha)).alpha(1).ease(Ease::linear);
}

void MealsCompDish::rideOn() {
    const Point end = pos(mealsMills.at(currentMill).end);
    const double left = unitsBetween(position(), end);
    const bool last = currentMill + 1 == std::ssize(mealsMills);
    const double fading = last ? 0 : unitsPerSecond * fades.count();
    // Half a unit spares the last stretch a needless step of its own.
    if (left > fading + 0.5) {
        const Point from = position();
        const Point fadeFrom = end + (from - end) * (fading / left);
        tween(this, riding(left - fading)).moveTo(fadeFrom).ease(Ease::linear).then([this] { rideOn(); });
        return;
    }
    if (last) return fall();
    tween(this, riding(left)).moveTo(end).ease(Ease::linear);
    tween(*picture, riding(left)).alpha(0).ease(Ease::linear).then([this] {
        ++currentMill;
        setPosition(pos(mealsMills.at(currentMill).start));
        appear();
        rideOn();
    });
}

void MealsCompDish::fall() {
    currentMill = std::ssize(mealsMills);
    tween(this, fallTime).moveTo(pos(inTheTub)).alpha(0).ease(Ease::quadIn).then([this] { dispose(false); });
}

void MealsCompDish::leaveApp() {
    if (std::exchange(away, true)) return;
    savedPos = position();
    killTweens(this);
    killTweens(*picture);
}

void MealsCompDish::comeBack() {
    if (!std::exchange(away, false)) return;
    setPosition(savedPos);
    // One that was falling off the last belt goes on falling, and leaves as any unpicked dish does.
    if (currentMill >= std::ssize(mealsMills)) return fall();
    const bool fadingOut =
        currentMill + 1 < std::ssize(mealsMills) &&
        unitsBetween(position(), pos(mealsMills.at(currentMill).end)) <= unitsPerSecond * fades.count() + 0.5;
    if (!fadingOut && picture->alpha < 1) appear();
    rideOn();
}

void MealsCompDish::dispose(bool validated) {
    if (std::exchange(gone, true)) return;
    cancelAll();
    dishRemoved.dispatch(name, validated);
    removeFromParent();
}

}  // namespace kz
