#include "app/activities/meals/comp/MealsCompController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/activities/meals/comp/MealsCompDish.h"
#include "app/model/ActivityContent.h"
#include "app/model/constants/Constants.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"

namespace kz {
namespace {

constexpr Size bubbleBox{136, 158};
// Once the second dish rides, and early enough that the bubble shows it as the countdown ends.
constexpr Seconds firstTarget = 1700ms;
// After the good answer's feedback, which comes half a second after the drop.
constexpr Seconds nextTarget = 1s;
// A dish given to the boy flies to his mouth, and one he does not want back onto its belt.
constexpr Seconds serveTime = 450ms;
// A dish that he eats shrinks at once to this much of its size on its way to his mouth, and melts into it over the
// last part of its way: no smaller, so that its picture is only ever scaled down from the one drawn at its size, never
// drawn afresh in each frame. Until then it is solid, never a see-through ghost over him.
constexpr double eatenSize = 0.62;
constexpr double meltsFrom = 0.6;
constexpr Seconds pushBackTime = 400ms;
// A dish is asked for only while it rides on this long at least: long enough to find it and take it before it falls
// into the bin.
constexpr Seconds askedWithRideLeft = 6s;
// At most about this many dishes ride the belts at once, however wide the screen, for a child to search among.
constexpr double mostDishes = 12;

// In the decor's units. The boy, his wish and the hint keep their place from the left edge of the screen, as at 4:3;
// the belts start right of them, far enough that the hint fits between his head and the first dish, and end a little
// short of the right edge.
constexpr double leftAtFourThirds = 170;
constexpr double beltsFromLeft = 405;
constexpr double beltsToRight = 16;
// In the belts' units: the length that the decor draws them, a dish's half-width, which keeps it whole on the rubber,
// and the room that the last one leaves at its right end for the bin, whose middle a dish falls into.
constexpr double drawnLength = 600;
constexpr double dishHalfWidth = 90;
constexpr double tubRoom = 170;
constexpr double tubFromBelt = 83;
// In a dish's units, how far it reaches to each side of its origin (and a little more, for the hint's shadow and
// ring), above it and below it.
constexpr double dishReach = 106, dishTop = 155, dishFoot = 34;
constexpr double inTheTub = 584;
// In the decor's units.
constexpr double tubDrawnAt = 1118;

// The part of the decor, in its units, that the screen shows.
std::pair<double, double> seenDecor() {
    using namespace Constants;
    const double unit = ResolutionTools::posX(1.0);
    const auto [left, right] = ResolutionTools::seenSpan();
    return {std::max(left, -1.0 * IPHONEX_FORMAT_GAP),
            std::min(right, REFERENCE_LANDSCAPE_WIDTH / unit - IPHONEX_FORMAT_GAP)};
}

std::vector<std::string> menu() {
    return ActivityContent::themeWords();
}

}  // namespace

MealsCompModel::MealsCompModel() : StreamModel(mealsStream, menu()), itemsLeft(menu()), menuSize(menu().size()) {}

std::string MealsCompModel::drawThing() {
    if (std::string back = targetComingBack(); !back.empty()) return back;
    if (onStage().size() >= menuSize) return "";
    for (;;) {
        std::string key = itemsLeft.draw();
        if (std::ranges::find(onStage(), key) == onStage().end()) return key;
    }
}

void MealsCompModel::sendAhead(int count) {
    for (int sent = 0; sent < count; ++sent) sendThing();
}

MealsCompView::MealsCompView()
    : DropView(Aim::pointer),
      character(ui->child("character")),
      bubble(*this, ui->child("bubble"), bubbleBox),
      millSprite(ui->add<Sprite>()) {
    millSprite->name = "millSprite";
    const double shift = layOut();
    // The dishes ride the belts drawn there, in the same units.
    const MovieClip& belts = ui->child("room.belts");
    millSprite->setPosition(belts.position());
    millSprite->scaleX = belts.scaleX;
    millSprite->scaleY = belts.scaleY;
    // The kitchen and its belts never change: as one picture, they are copied under the dishes that ride over them
    // rather than blended layer by layer.
    ui->child("room").cacheAsBitmap = true;
    // What falls off the last belt goes behind the bin's front.
    ui->addChild(ui->child("tub"));
    startSounds(1, {"treadmill", "drag"});
    SoundManager::play("treadmill", true);
    mouth = &addMouthForLipSync({312 + shift, 518});
    zones = {character};
}

double MealsCompView::layOut() {
    using ResolutionTools::posX;
    const auto [left, right] = seenDecor();
    const double shift = left - leftAtFourThirds;
    for (const char* name : {"character", "bubble", "hint"}) ui->child(name).x += posX(shift);

    MovieClip& belts = ui->child("room.belts");
    const double unit = posX(1.0);
    const auto inBelts = [&](double decorX) { return (decorX - belts.x / unit) / belts.scaleX; };
    const double from = inBelts(left + beltsFromLeft);
    const double to = inBelts(right - beltsToRight);
    std::array<double, 3> heights{};
    for (int i = 0; i < 3; ++i) {
        MovieClip& belt = belts.child("belt" + std::to_string(i));
        const double length = (i == 2 ? to - tubRoom : to) - from;
        belt.x = posX(from);
        MovieClip& rubber = belt.child("rubber");
        rubber.scaleX *= length / drawnLength;
        for (const char* end : {"rollerR", "postR"}) belt.child(end).x += posX(length - drawnLength);
        heights.at(i) = belt.y / unit + 3;
    }
    // The top belt runs to the right, the middle one back to the left and the last to the right again: each starts
    // where the one above it ends.
    const double start = from + dishHalfWidth;
    const double end = to - dishHalfWidth;
    const double lastEnd = to - tubRoom - dishHalfWidth;
    route = {.mills = {{{{start, heights[0]}, {end, heights[0]}},
                        {{end, heights[1]}, {start, heights[1]}},
                        {{start, heights[2]}, {lastEnd, heights[2]}}}},
             .tub = {lastEnd + dishHalfWidth + tubFromBelt, inTheTub}};
    double way = 0;
    for (const Mill& mill : route.mills) way += (mill.end - mill.start).length();
    // One more dish than gaps between them.
    route.speed = std::max(route.speed, way / ((mostDishes - 1) * mealsStream.interval.count()));
    // The bin, drawn at the right end of a 4:3 screen, goes under the point a dish falls to.
    const double tubX = belts.x / unit + route.tub.x * belts.scaleX;
    for (const char* name : {"room.tubBack", "tub.tubFront"}) ui->child(name).x += posX(tubX - tubDrawnAt);
    return shift;
}

std::vector<Rect> MealsCompView::keptClearOfHint() const {
    // A hint that stays a while must not have dishes ride under it: it keeps off all three belts, from the first
    // dish's place at their left ends, where one falls from the middle belt onto the last, to their right ends.
    std::vector<Rect> kept = DropView::keptClearOfHint();
    const double unit = ResolutionTools::posX(1.0);
    const Mill& top = route.mills.front();
    const Mill& last = route.mills.back();
    const Point from = millSprite->localToGlobal(Point{top.start.x - dishReach, top.start.y - dishTop} * unit);
    const Point to = millSprite->localToGlobal(Point{top.end.x + dishReach, last.start.y + dishFoot} * unit);
    kept.push_back({from.x, from.y, to.x - from.x, to.y - from.y});
    return kept;
}

Ref<DisplayObject> MealsCompView::hintPicture(const std::string& key) const {
    auto dish = getClip("hint");
    dish->gotoAndStop(key);
    return dish;
}

std::vector<std::string> MealsCompView::askable() const {
    std::vector<std::string> found;
    for (const auto& thing : dishes.things) {
        const auto& dish = dynamic_cast<const MealsCompDish&>(*thing);
        if (dish.onBelt() && dish.rideLeft() >= askedWithRideLeft) found.push_back(dish.name);
    }
    return found;
}

int MealsCompView::fillBelts() {
    double way = 0;
    for (const Mill& mill : route.mills) way += (mill.end - mill.start).length();
    const double apart = route.speed * mealsStream.interval.count();
    // The last of them far enough from the bin not to fall in at once; the first sent one gap on from the start.
    for (double along = std::floor((way - apart / 2) / apart) * apart; along >= apart; along -= apart) {
        ahead.push_back(along);
    }
    return static_cast<int>(ahead.size());
}

void MealsCompView::addItemToTreadmill(const std::string& key) {
    double along = 0;
    if (!ahead.empty()) {
        along = ahead.front();
        ahead.erase(ahead.begin());
    }
    const auto dish = make<MealsCompDish>(key, route, along);
    millSprite->addChild(dish);
    dishes.enter(dish);
    offer(dish);
    dish->dishRemoved.add(
        this, [this, left = dish.get()](const std::string&, bool validated) { dishLeft(*left, validated); });
}

void MealsCompView::dishLeft(DisplayObject& dish, bool validated) {
    const Ref<DisplayObject> kept = dish;
    withdraw(kept);
    dishes.leave(kept, validated);
}

void MealsCompView::updateNewItem(const std::string& key) {
    ActivityView::updateNewItem(key);
    if (level == 1) bubble.show(key);
}

bool MealsCompView::fits(const DisplayObject& dish, const DisplayObject&) const {
    return dish.name == target();
}

Ref<DisplayObject> MealsCompView::standIn(DisplayObject& dish) {
    const auto copy = getClip("dish");
    copy->gotoAndStop(dish.name);
    copy->name = dish.name;
    // As large as the dish on its belt.
    copy->setScale(millSprite->scaleX);
    // The finger holds it by its middle: a dish stands on its origin.
    copy->y = copy->height() / 2;
    return copy;
}

void MealsCompView::pickedUp(DisplayObject& dish) {
    SoundManager::play("drag");
    sayPicked(dish.name);
}

void MealsCompView::hoverChanged(DisplayObject&, bool hovered) {
    hovered ? character.gotoAndStop("over") : character.gotoAndStop(1);
}

Ref<DisplayObject> MealsCompView::copyWhereDropped(DisplayObject& dish) {
    const Ref<DisplayObject> copy = standIn(dish);
    copy->y = 0;
    // Over the belts and the boy, and behind the bin's front, which may take it.
    ui->addChildAt(copy, ui->numChildren() - 1);
    const Point off = droppedAt().center() - copy->stageBounds().center();
    copy->setPosition(ui->globalToLocal(off) - ui->globalToLocal({}));
    return copy;
}

Point MealsCompView::inKitchen(const DisplayObject& thing) const {
    return ui->globalToLocal(thing.localToGlobal({}));
}

void MealsCompView::droppedRight(DisplayObject& dish, DisplayObject&) {
    // His wish is granted: it goes at once, leaving the place above his head to the star, which keeps off the picture
    // of another dish and would otherwise come down by his legs.
    if (level == 1) {
        MovieClip& wish = ui->child("bubble");
        killTweens(wish);
        wish.alpha = 0;
    }
    onGoodAnswer(droppedAt());
    reactHeadWhole(character, "goodAnswer", 1500ms);
    // He takes it from where it was let go and eats it up, the dish passing behind him: let go over his chest, it
    // would otherwise hide him while it flies to his mouth.
    const Ref<DisplayObject> served = copyWhereDropped(dish);
    ui->addChildAt(served, ui->indexOf(character));
    tween(served, serveTime).moveTo(inKitchen(*mouth)).ease(Ease::quadIn).then([served] {
        served->removeFromParent();
    });
    tween(served, serveTime).scale(eatenSize).ease(Ease::quadOut);
    tween(served, serveTime * (1 - meltsFrom)).delay(serveTime * meltsFrom).alpha(0);
    // One that has fallen off the last belt meanwhile has been reported already.
    dynamic_cast<MealsCompDish&>(dish).dispose(true);
}

void MealsCompView::droppedWrong(DisplayObject& dish, DisplayObject&) {
    // Nothing is wanted yet, or the last one has just been served: the dish goes back to its belt.
    if (target().empty()) return;
    // He pushes it away: it flies back onto its belt, catching up with the dish as it rides on, and the cross shows
    // beside it there.
    const Ref<DisplayObject> pushed = copyWhereDropped(dish);
    const Ref<DisplayObject> kept = dish;
    kept->visible = false;
    const Point from = pushed->position();
    // It leaves him sideways first, towards the belts, at the height where it was let go, until it is clear of him:
    // straight to its belt, one let go on his head or his legs would fly across his chest.
    const Point clear = from + Point{std::max(0.0, character.boundsIn(*ui).right() - pushed->boundsIn(*ui).x), 0};
    // One that falls off the last belt meanwhile goes after it, into the bin.
    const Rect bin = ui->child("tub").stageBounds();
    const Point intoBin = ui->globalToLocal({bin.center().x, bin.y + bin.height * 0.8});
    const auto done = std::make_shared<double>(0);
    tween(pushed, pushBackTime)
        .value(
            "back", [done] { return *done; },
            [this, pushed, kept, from, clear, intoBin, done](double now) {
                *done = now;
                const Point to = kept->isOnStage() ? inKitchen(*kept) : intoBin;
                // So far along its way out and on, at one speed.
                const double out = (clear - from).length();
                const double on = (to - clear).length();
                const double along = now * (out + on);
                if (along < out) {
                    pushed->setPosition(from + (clear - from) * (along / out));
                } else {
                    pushed->setPosition(on > 0 ? clear + (to - clear) * ((along - out) / on) : to);
                }
            },
            1.0)
        .ease(Ease::quadOut)
        .then([this, pushed, kept] {
            // He is sorry as it lands, the cross beside it; one that has fallen into the bin meanwhile is turned down
            // where its copy is.
            if (isPlaying()) reactHeadWhole(character, "wrongAnswer", 1400ms);
            onWrongAnswer(kept->isOnStage() ? kept->stageBounds() : pushed->stageBounds());
            pushed->removeFromParent();
            kept->visible = true;
        });
}

void MealsCompView::pause() {
    DropView::pause();
    SoundManager::stop("treadmill");
}

void MealsCompView::resume() {
    DropView::resume();
    if (isPlaying()) SoundManager::play("treadmill", true);
}

void MealsCompView::finish() {
    SoundManager::stop("treadmill");
    // The belts empty at once, and no removal reaches the model.
    dishes.left.removeAll();
    for (const auto& dish : std::vector(dishes.things)) dynamic_cast<MealsCompDish&>(*dish).dispose(false);
    dishes.clear();
}

MealsCompController::MealsCompController() {
    model->newThingToAdd.add(view.get(), &MealsCompView::addItemToTreadmill);
    model->reachable = [view = view.get()] { return view->askable(); };
    view->dishes.left.add(model.get(), &StreamModel::removeThing);
    model->sendAhead(view->fillBelts());
}

void MealsCompController::startDisplayingItems() {
    model->newItem.add(view.get(), &MealsCompView::updateNewItem);
    view->goodAnswer.add(this, [this] { delayedCall(this, nextTarget, [this] { model->setNewItem(); }); });
    delayedCall(this, firstTarget, [this] { model->setNewItem(); });
}

}  // namespace kz
