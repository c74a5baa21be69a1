#include "app/activities/meals/comp/MealsCompDish.h"

#include <cmath>

#include "app/activities/ActivityView.h"
#include "app/model/constants/Constants.h"
#include "app/utils/ResolutionTools.h"
#include "runtime/core/Runtime.h"

namespace kz {
namespace {

using ResolutionTools::pos;
using ResolutionTools::posX;
using ResolutionTools::posY;

// Low enough that the dish, as large as a finger, drops in below the bar.
constexpr Point dropIn{348, 34};
constexpr double unitsPerSecond = 130;
constexpr Seconds hopTime = 800ms;
constexpr Seconds fallTime = 200ms;
constexpr double decorHeight = 768;

double length(Point from, Point to) {
    return (to - from).length();
}

}  // namespace

MealsCompDish::MealsCompDish(const std::string& key) {
    name = key;
    const auto clip = ActivityView::getClip("dish");
    clip->gotoAndStop(key);
    addChild(clip);
    setPosition(pos(dropIn));
    if (!Constants::isAndroid()) {
        Runtime::current().deactivated.add(this, &MealsCompDish::leaveApp);
        Runtime::current().activated.add(this, &MealsCompDish::comeBack);
    }
    changeMill();
}

void MealsCompDish::changeMill() {
    const Mill& next = mealsMills.at(currentMill);
    changingMill = true;
    rotation = 0;
    tween(this, hopTime).moveTo(pos(next.start)).rotation(next.tilt).ease(Ease::bounceOut).then([this] {
        slideMill();
    });
}

void MealsCompDish::slideMill() {
    changingMill = false;
    const Point end = pos(mealsMills.at(currentMill).end);
    // In design units, whole ones, as the belts are measured.
    const double left = std::floor(length(position(), end) / posX(1.0));
    tween(this, Seconds(left / unitsPerSecond)).moveTo(end).ease(Ease::linear).then([this] {
        if (++currentMill < std::ssize(mealsMills)) return changeMill();
        fall();
    });
}

void MealsCompDish::fall() {
    tween(this, fallTime).y(posY(decorHeight) + height()).ease(Ease::cubicIn).then([this] { dispose(false); });
}

void MealsCompDish::leaveApp() {
    if (std::exchange(away, true)) return;
    savedPos = position();
    killTweens(this);
}

void MealsCompDish::comeBack() {
    if (!std::exchange(away, false)) return;
    setPosition(savedPos);
    // One that was falling off the last belt goes on falling, and leaves as any unpicked dish does.
    if (currentMill >= std::ssize(mealsMills)) return fall();
    if (!changingMill) return slideMill();
    const Mill& next = mealsMills.at(currentMill);
    setPosition(pos(next.start));
    rotation = next.tilt;
    slideMill();
}

void MealsCompDish::dispose(bool validated) {
    if (std::exchange(gone, true)) return;
    cancelAll();
    dishRemoved.dispatch(name, validated);
    removeFromParent();
}

}  // namespace kz
