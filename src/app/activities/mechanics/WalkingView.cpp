#include "app/activities/mechanics/WalkingView.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "app/activities/DecorSize.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"
#include "runtime/display/Stage.h"

namespace kz {

using ResolutionTools::posX;

namespace {

// The speech buttons fade out as the walk to the next item starts, and in again as it ends: the items come in from
// beyond the right edge, under where they stand, and would pass under them.
constexpr Seconds soundToolFades = 150ms;

}  // namespace

void WalkingView::fadeSoundTool(double opacity) {
    tween(TweenTarget("walkingSoundTool"), soundToolFades)
        .value(
            "opacity", [this] { return soundTool->alpha; }, [this](double now) { soundTool->alpha = now; }, opacity);
}

WalkingRules::Walk WalkingView::nextWalk() const {
    WalkingRules::Walk walk = currentItem ? rules.laterWalk : rules.firstWalk;
    if (currentItem && !rules.spacings.empty()) walk.distance = rules.spacings[placed % rules.spacings.size()];
    return walk;
}

double WalkingView::nextDistance(const WalkingRules::Walk& walk) const {
    double distance = posX(walk.distance);
    if (!currentItem) return distance;
    // A wide screen shows more than a walk's length: the walk then goes on until the item before has left it.
    const MovieClip& container = ui->child(rules.itemContainer);
    const double screenLeft = container.parent()->globalToLocal({0, 0}).x;
    return std::max(distance, std::ceil(currentItem->boundsIn(container).right() - walked - screenLeft));
}

void WalkingView::present(const std::string& key) {
    if (!rules.itemContainer) return walkOnDecor(key);
    MovieClip& container = ui->child(rules.itemContainer);
    MovieClip& background = ui->child("background");
    WalkingRules::Walk walk = nextWalk();
    if (std::exchange(skipped, false)) walk.time = rules.walkAfterSkip;
    const double height = rules.heights.empty() ? rules.firstItemAt.y : rules.heights[placed % rules.heights.size()];
    ++placed;
    // Only the last two can still be seen.
    if (container.numChildren() > 2) container.childAt(0).removeFromParent();
    const Ref<MovieClip> previous = currentItem;
    double distance = nextDistance(walk);
    const double pace = distance / walk.time.count();
    currentItem = makeItem(key);
    currentItem->name = key;
    if (previous) {
        const double y = rules.heights.empty() ? previous->y : ResolutionTools::posY(height);
        currentItem->setPosition({previous->x + distance, y});
    } else if (rules.firstArrivalX) {
        const double outside = posX(decorWidth) + static_cast<int>(currentItem->width() / 2);
        currentItem->setPosition({outside, 1.0 * ResolutionTools::posY(height)});
        distance = outside - posX(*rules.firstArrivalX);
    } else {
        currentItem->setPosition(ResolutionTools::pos({rules.firstItemAt.x, height}));
    }
    container.addChild(currentItem);

    if (walkingAhead) {
        walkingAhead = false;
        // Part of the way is walked: the item is set further on, so that it still comes in from beyond the right edge,
        // and the rest of the way is walked at the same pace, or quicker, as the child has waited long enough.
        const double screenRight = container.parent()->globalToLocal({1.0 * stage().size().width, 0}).x;
        const double inSight = screenRight - currentItem->boundsIn(*container.parent()).x;
        if (inSight > 0) {
            currentItem->x += std::ceil(inSight);
            distance += std::ceil(inSight);
        }
        const double left = container.x + walked + distance;
        walk.time = std::min(Seconds(left / pace), aheadArrivesWithin);
        inactivateSoundTool();
    } else {
        ui->child(rules.walker).gotoAndPlay(2);
        showCarried();
        // The walker sets off still glad at the last word named.
        carryMood(currentItem.get());
        hideMouth(rules.mouthBackAfter.value_or(0s));
        inactivateSoundTool();
        // The first item comes in during the countdown, under buttons that are not there yet.
        if (previous) fadeSoundTool(0);
        settingOff();
    }
    comingIn(walk.time, distance);
    walked += distance;
    tween(background, walk.time).x(background.x - walked - container.x).ease(Ease::linear);
    tween(container, walk.time).x(-walked).ease(Ease::linear).then([this] { stopWalking(); });
}

void WalkingView::walkAhead() {
    if (!rules.itemContainer || !currentItem) return;
    MovieClip& container = ui->child(rules.itemContainer);
    MovieClip& background = ui->child("background");
    const WalkingRules::Walk walk = nextWalk();
    const double distance = nextDistance(walk);
    walkingAhead = true;
    MovieClip& walker = ui->child(rules.walker);
    walker.gotoAndPlay(2);
    showCarried();
    hideMouth();
    fadeSoundTool(0);
    settingOff();
    tween(background, walk.time).x(background.x - distance).ease(Ease::linear);
    tween(container, walk.time).x(container.x - distance).ease(Ease::linear).then([&walker] { walker.gotoAndStop(1); });
}

void WalkingView::walkOnDecor(const std::string& key) {
    MovieClip& background = ui->child("background");
    WalkingRules::Walk walk = currentItem ? rules.laterWalk : rules.firstWalk;
    if (std::exchange(skipped, false)) walk.time = rules.walkAfterSkip;
    if (earlier) earlier->removeFromParent();
    earlier = std::exchange(currentItem, makeItem(key));
    currentItem->name = key;
    currentItem->setPosition(ResolutionTools::pos(rules.firstItemAt));
    ui->addChild(currentItem);

    ui->child(rules.walker).gotoAndPlay(2);
    carryMood(currentItem.get());
    hideMouth(rules.mouthBackAfter.value_or(0s));
    inactivateSoundTool();
    if (earlier) fadeSoundTool(0);
    settingOff();
    const double distance = posX(walk.distance);
    tween(currentItem, walk.time).x(currentItem->x - distance).ease(Ease::linear);
    tween(background, walk.time).x(background.x - distance).ease(Ease::linear).then([this] { stopWalking(); });
}

void WalkingView::stopWalking() {
    if (!rules.mouthBackAfter) showMouth();
    ui->child(rules.walker).gotoAndStop(1);
    showCarried();
    carryMood(currentItem.get());
    MovieClip& background = ui->child("background");
    if (background.x < -posX(rules.backgroundPeriod)) background.x += posX(rules.backgroundPeriod);
    fadeSoundTool(1);
    activateSoundTool();
    if (rules.asksOnArrival) askQuestion();
    arrived();
}

void WalkingView::runsOff(DisplayObject& part, Seconds time, DisplayObject* perched, double drop) {
    constexpr Seconds turnsRound = 150ms;
    constexpr Seconds jumpsDown = 250ms;
    constexpr int hops = 3;
    constexpr double hopHeight = 36;
    // Up the scene towards the horizon, and so much smaller there.
    constexpr double rise = 70;
    constexpr double farScale = 0.65;
    // At most this far to the right, and never as far as the speech button, whatever the screen's shape.
    constexpr double furthest = 260;
    constexpr double clearOfButton = 16;
    skipped = true;
    const Ref<DisplayObject> runner(part);
    const Point home = part.position();
    const double facing = part.scaleX;
    const double size = part.scaleY;
    const DisplayObject& space = *part.parent();
    // It turns and shrinks about its feet, the middle of its bottom, so that it stays on the ground where it stood.
    const Rect box = part.boundsIn(space);
    const Point feet{box.x + box.width / 2, box.bottom()};
    // Where its feet are in its own space.
    const Point own{(feet.x - home.x) / facing, (feet.y - home.y) / size};
    const double unit = space.localToGlobal({1, 0}).x - space.localToGlobal({0, 0}).x;
    const Rect seen = part.stageBounds();
    const double buttonLeft = soundTool->visible ? soundTool->stageBounds().x : stage().size().width;
    // Shrunk, its right side is nearer its middle.
    const double shrunkRight = seen.right() - seen.width * (1 - farScale) / 2;
    const double across = std::clamp((buttonLeft - clearOfButton - shrunkRight) / unit, 0.0, 1.0 * posX(furthest));
    Seconds start = turnsRound;
    if (perched && drop > 0) {
        const Ref<DisplayObject> body(*perched);
        const Point perch = perched->position();
        tween(body, jumpsDown, Replace::none).delay(turnsRound).y(perch.y + drop).ease(Ease::quadIn);
        delayedCall(
            body, time, [body, perch] { body->setPosition(perch); }, Replace::none);
        start += jumpsDown;
    }
    const Seconds away = std::max<Seconds>(time - start, 100ms);
    // The scale at a share of the way, and where its origin is then for its feet to be at a height.
    const auto scaleAt = [](double share) { return 1 - (1 - farScale) * share; };
    std::vector<double> heights;
    for (int step = 1; step <= 2 * hops; ++step) {
        const double share = 1.0 * step / (2 * hops);
        const double ground = feet.y - posX(rise) * share;
        const double at = step % 2 == 1 ? ground - posX(hopHeight) : ground;
        heights.push_back(at - size * scaleAt(share) * own.y);
    }
    part.scaleX = -facing;
    part.x = feet.x + facing * own.x;
    tween(runner, away)
        .delay(start)
        .x(feet.x + across + facing * farScale * own.x)
        .through(Tween::Property::y, heights)
        .scaleX(-facing * farScale)
        .scaleY(size * farScale)
        .ease(Ease::linear)
        .then([runner, home, facing, size] {
            runner->visible = false;
            runner->alpha = 1;
            runner->setPosition(home);
            runner->scaleX = facing;
            runner->scaleY = size;
        });
    // Faded out by the end of its last hop.
    tween(runner, away / 2, Replace::none).delay(start + away / 2).alpha(0);
}

DisplayObject* WalkingView::carriedThing(int count) const {
    const auto* group = rules.carriedGroup ? ui->child(rules.walker).find<Sprite>(rules.carriedGroup) : nullptr;
    return group && count >= 1 && count <= group->numChildren() ? &group->childAt(count - 1) : nullptr;
}

void WalkingView::showCarried() const {
    for (int count = 1; DisplayObject* thing = carriedThing(count); ++count)
        thing->setOpacity(count <= carried ? 1 : 0);
}

void WalkingView::walkerReacts(const char* label, const char* sound, Seconds mouthAway) {
    disposeKivoBubble();
    inactivateSoundTool();
    react(ui->child(rules.walker), label, sound, mouthAway);
}

}  // namespace kz
