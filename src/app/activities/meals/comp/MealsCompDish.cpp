#include "app/activities/meals/comp/MealsCompDish.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "app/activities/ActivityView.h"
#include "app/model/constants/Constants.h"
#include "app/utils/ResolutionTools.h"
#include "runtime/core/Runtime.h"

namespace kz {
namespace {

using ResolutionTools::pos;
using ResolutionTools::posX;

// How long a dish takes to fade in at a belt's start, and out at the end of the first two, riding all the while.
constexpr Seconds fades = 400ms;
constexpr Seconds fallTime = 450ms;

// In design units.
double unitsBetween(Point from, Point to) {
    return (to - from).length() / posX(1.0);
}

Seconds riding(double units) {
    return Seconds(units / MealsCompDish::unitsPerSecond);
}

}  // namespace

MealsCompDish::MealsCompDish(const std::string& key, const MealsRoute& route, double along)
    : route(route), picture(ActivityView::getClip("dish")) {
    name = key;
    picture->gotoAndStop(key);
    addChild(picture);
    if (!Constants::isAndroid()) {
        Runtime::current().deactivated.add(this, &MealsCompDish::leaveApp);
        Runtime::current().activated.add(this, &MealsCompDish::comeBack);
    }
    picture->setOpacity(0);
    // The belt it is on so far along, and where on it.
    const auto length = [](const Mill& mill) { return (mill.end - mill.start).length(); };
    while (currentMill + 1 < std::ssize(route.mills) && along >= length(route.mills.at(currentMill))) {
        along -= length(route.mills.at(currentMill));
        ++currentMill;
    }
    const Mill& mill = route.mills.at(currentMill);
    const double on = std::min(along, length(mill));
    setPosition(pos(mill.start + (mill.end - mill.start) * (on / length(mill))));
    // Already fading out toward the end of the first two belts, it rides on from as faint as it would be there.
    const double fading = unitsPerSecond * fades.count();
    if (currentMill + 1 < std::ssize(route.mills) && length(mill) - on <= fading) {
        picture->setOpacity((length(mill) - on) / fading);
    } else {
        appear();
    }
    rideOn();
}

Seconds MealsCompDish::rideLeft() const {
    if (currentMill >= std::ssize(route.mills)) return 0s;
    double units = unitsBetween(position(), pos(route.mills.at(currentMill).end));
    for (auto later = std::next(route.mills.begin(), currentMill + 1); later != route.mills.end(); ++later) {
        units += unitsBetween(pos(later->start), pos(later->end));
    }
    return riding(units);
}

void MealsCompDish::appear() {
    tween(*picture, fades * (1 - picture->alpha)).alpha(1).ease(Ease::linear);
}

void MealsCompDish::rideOn() {
    const Point end = pos(route.mills.at(currentMill).end);
    const double left = unitsBetween(position(), end);
    const bool last = currentMill + 1 == std::ssize(route.mills);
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
        setPosition(pos(route.mills.at(currentMill).start));
        appear();
        rideOn();
    });
}

void MealsCompDish::fall() {
    currentMill = std::ssize(route.mills);
    tween(this, fallTime).moveTo(pos(route.tub)).alpha(0).ease(Ease::quadIn).then([this] { dispose(false); });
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
    if (currentMill >= std::ssize(route.mills)) return fall();
    const bool fadingOut =
        currentMill + 1 < std::ssize(route.mills) &&
        unitsBetween(position(), pos(route.mills.at(currentMill).end)) <= unitsPerSecond * fades.count() + 0.5;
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
