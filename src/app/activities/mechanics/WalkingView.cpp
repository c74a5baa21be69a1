#include "app/activities/mechanics/WalkingView.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/activities/DecorSize.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"
#include "runtime/display/Stage.h"

namespace kz {

using ResolutionTools::posX;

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
        settingOff();
    }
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
    settingOff();
    tween(background, walk.time).x(background.x - distance).ease(Ease::linear);
    tween(container, walk.time).x(container.x - distance).ease(Ease::linear).then([&walker] { walker.gotoAndStop(1); });
}

void WalkingView::walkOnDecor(const std::string& key) {
    MovieClip& background = ui->child("background");
    const WalkingRules::Walk walk = currentItem ? rules.laterWalk : rules.firstWalk;
    if (earlier) earlier->removeFromParent();
    earlier = std::exchange(currentItem, makeItem(key));
    currentItem->name = key;
    currentItem->setPosition(ResolutionTools::pos(rules.firstItemAt));
    ui->addChild(currentItem);

    ui->child(rules.walker).gotoAndPlay(2);
    carryMood(currentItem.get());
    hideMouth(rules.mouthBackAfter.value_or(0s));
    inactivateSoundTool();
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
    activateSoundTool();
    if (rules.asksOnArrival) askQuestion();
    arrived();
}

void WalkingView::runsOff(DisplayObject& part, Seconds time) {
    constexpr Seconds turnsRound = 150ms;
    constexpr int hops = 3;
    constexpr double hopHeight = 36;
    const Ref<DisplayObject> runner(part);
    const Point home = part.position();
    const double facing = part.scaleX;
    const DisplayObject& space = *part.parent();
    // Turned round, its far side is as far left of its origin as its right side was right of it.
    const double reach = part.boundsIn(space).right() - part.x;
    const double away = space.globalToLocal({1.0 * stage().size().width, 0}).x + reach + posX(hopHeight);
    std::vector<double> heights;
    for (int hop = 0; hop < hops; ++hop) heights.insert(heights.end(), {home.y - posX(hopHeight), home.y});
    part.scaleX = -facing;
    tween(runner, time - turnsRound)
        .delay(turnsRound)
        .x(away)
        .through(Tween::Property::y, heights)
        .ease(Ease::linear)
        .then([runner, home, facing] {
            runner->visible = false;
            runner->setPosition(home);
            runner->scaleX = facing;
        });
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
