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

// How long a dish takes to come down onto the top belt's start, to drop from one belt onto the next and to fall into
// the bin, and how small it is once inside.
constexpr Seconds comingTime = 350ms;
// How high above the top belt a dish comes, in design units, and plops down onto it: moved rather than grown, so that
// its picture is drawn once at its size.
constexpr double comingLift = 30;
constexpr Seconds dropTime = 400ms;
constexpr Seconds fallTime = 450ms;
constexpr double inTheBin = 0.6;

// In design units.
double unitsBetween(Point from, Point to) {
    return (to - from).length() / posX(1.0);
}

Seconds riding(const MealsRoute& route, double units) {
    return Seconds(units / route.speed);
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
    // The belt it is on so far along, and where on it.
    const auto length = [](const Mill& mill) { return (mill.end - mill.start).length(); };
    while (currentMill + 1 < std::ssize(route.mills) && along >= length(route.mills.at(currentMill))) {
        along -= length(route.mills.at(currentMill));
        ++currentMill;
    }
    const Mill& mill = route.mills.at(currentMill);
    const double on = std::min(along, length(mill));
    setPosition(pos(mill.start + (mill.end - mill.start) * (on / length(mill))));
    // One sent onto the top belt plops down onto it, its shadow already on the rubber; those on the belts as play
    // begins are there already.
    if (along <= 0 && currentMill == 0) {
        picture->y = -posX(comingLift);
        picture->child("shadow").y += posX(comingLift);
        appear();
    } else {
        settled = true;
    }
    rideOn();
}

Seconds MealsCompDish::rideLeft() const {
    if (currentMill >= std::ssize(route.mills)) return 0s;
    double units = unitsBetween(position(), pos(route.mills.at(currentMill).end));
    for (auto later = std::next(route.mills.begin(), currentMill + 1); later != route.mills.end(); ++later) {
        units += unitsBetween(pos(later->start), pos(later->end));
    }
    return riding(route, units);
}

void MealsCompDish::appear() {
    DisplayObject& shadow = picture->child("shadow");
    const Seconds left = comingTime * (-picture->y / posX(comingLift));
    tween(shadow, left).y(shadow.y + picture->y).ease(Ease::bounceOut);
    tween(*picture, left).y(0).ease(Ease::bounceOut).then([this] { settled = true; });
}

void MealsCompDish::rideOn() {
    const Point end = pos(route.mills.at(currentMill).end);
    const double left = unitsBetween(position(), end);
    const bool last = currentMill + 1 == std::ssize(route.mills);
    tween(this, riding(route, left)).moveTo(end).ease(Ease::linear).then([this, last] { last ? fall() : dropDown(); });
}

void MealsCompDish::dropDown() {
    // The next belt starts right under this one's end.
    if (!std::exchange(dropping, true)) ++currentMill;
    settled = false;
    tween(this, dropTime).moveTo(pos(route.mills.at(currentMill).start)).ease(Ease::quadIn).then([this] {
        dropping = false;
        settled = picture->y >= 0;
        rideOn();
    });
}

void MealsCompDish::fall() {
    currentMill = std::ssize(route.mills);
    settled = false;
    // Into the bin, behind its front, whole: it is small enough inside to hide there.
    // It leaves the belt's end outward and drops, clear of the bin's rim.
    const Point in = pos(route.tub);
    tween(this, fallTime).x(in.x).ease(Ease::quadOut);
    tween(this, fallTime).y(in.y).ease(Ease::quadIn).then([this] { dispose(false); });
    tween(*picture, fallTime).scale(inTheBin).ease(Ease::quadIn);
}

void MealsCompDish::leaveApp() {
    if (std::exchange(away, true)) return;
    savedPos = position();
    killTweens(this);
    killTweens(*picture);
    killTweens(picture->child("shadow"));
}

void MealsCompDish::comeBack() {
    if (!std::exchange(away, false)) return;
    setPosition(savedPos);
    // One that was falling off the last belt goes on falling, and leaves as any unpicked dish does.
    if (currentMill >= std::ssize(route.mills)) return fall();
    if (currentMill == 0 && picture->y < 0) appear();
    dropping ? dropDown() : rideOn();
}

void MealsCompDish::dispose(bool validated) {
    if (std::exchange(gone, true)) return;
    cancelAll();
    dishRemoved.dispatch(name, validated);
    removeFromParent();
}

}  // namespace kz
