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

// In the units of the belts. A little above the top belt's start, low enough that the dish drops in below the bar, and
// whole over the rubber.
constexpr Point dropIn{540, 60};
// Down in the tub at the end of the last belt, behind its front.
constexpr Point inTheTub{1201, 717};
constexpr double unitsPerSecond = 130;
constexpr Seconds hopTime = 800ms;
constexpr Seconds fallTime = 450ms;
constexpr Seconds appears = 200ms;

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
    clip->setOpacity(0);
    tween(*clip, appears).alpha(1);
    if (!Constants::isAndroid()) {
        Runtime::current().deactivated.add(this, &MealsCompDish::leaveApp);
        Runtime::current().activated.add(this, &MealsCompDish::comeBack);
    }
    changeMill();
}

void MealsCompDish::changeMill() {
    const Mill& next = mealsMills.at(currentMill);
    changingMill = true;
    tween(this, hopTime).moveTo(pos(next.start)).ease(Ease::bounceOut).then([this] { slideMill(); });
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
    tween(this, fallTime).moveTo(pos(inTheTub)).alpha(0).ease(Ease::quadIn).then([this] { dispose(false); });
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
    setPosition(pos(mealsMills.at(currentMill).start));
    slideMill();
}

void MealsCompDish::dispose(bool validated) {
    if (std::exchange(gone, true)) return;
    cancelAll();
    dishRemoved.dispatch(name, validated);
    removeFromParent();
}

}  // namespace kz
