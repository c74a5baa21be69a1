#include "app/activities/mechanics/Scanner.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/activities/DecorSize.h"
#include "app/model/constants/Constants.h"
#include "app/utils/ResolutionTools.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/Stage.h"

namespace kz {
namespace {

using ResolutionTools::posX;
using ResolutionTools::posY;

constexpr int decorHeight = 768;
constexpr Seconds fadeTime = 200ms;
// A wrong thing stays this long where it was met, the cross beside it, before it goes on.
constexpr Seconds heldWhenWrong = 600ms;
// Coming onto the screen and leaving it.
constexpr Seconds edgeFade = 400ms;
// A word is asked only of a thing still this long in its flight from the zone: time enough for a child to steer to it,
// or away from it, rather than meeting one that was on its way into the zone as it was named.
constexpr Seconds askedAhead = 1s;
// How far the hand shows the catcher being moved, in design units.
constexpr double catcherHint = 120;
// What goes round the catcher keeps this far from it, and its top this far down from the top, under the interface.
constexpr double clearance = 16;
constexpr double underInterface = 130;
// The share of its way round that a thing already alongside takes in a frame, and how far ahead of the catcher the way
// round begins at the least.
constexpr double slipAside = 0.3;
constexpr int leadIn = 110;
// The least room between a thing and the one sent before it, in design units: things of neighbouring lanes are taller
// than the lanes are apart, and one sent close behind another would be drawn over it.
constexpr double spacing = 40;

}  // namespace

ScannerView::ScannerView(const ScannerRules& rules) : rules(rules), steering(*this, catcher()) {
    const auto strips = ui->add<Sprite>();
    strips->name = "scrollingStrips";
    strips->setTouchEnabled(false);
    for (const ScannerStrip& strip : rules.strips) {
        const auto clip = getClip(strip.clip);
        strips->addChild(clip);
        scroll(clip, strip.period);
    }
    things = ui->add<Sprite>();
    things->setTouchEnabled(false);
    MovieClip& catcher = this->catcher();
    ui->addChild(catcher);
    if (rules.thingsInFront) ui->addChild(things);
    catcher.handCursor = true;
    hitZone().setTouchEnabled(false);
    Runtime::current().enterFrame.add(this, &ScannerView::scan);
    hint.opening = [this](const std::string& name) { return comingAs(name, true); };
}

// A strip moves by whole pixels of the screen: a slow scroll would otherwise paint the whole width again on every
// frame for a shift that cannot be seen.
void ScannerView::scroll(const Ref<MovieClip>& strip, Seconds period) {
    strip->x = 0;
    const auto place = [strip = strip.get()](double x) {
        const double pixels = strip->parent() ? std::abs(strip->parent()->stageMatrix().a) : 1;
        strip->x = pixels > 0 ? std::round(x * pixels) / pixels : x;
    };
    tween(strip, period)
        .value(
            "scroll", [] { return 0.0; }, place, -strip->width() / 2)
        .ease(Ease::linear)
        .then([this, strip, period] { scroll(strip, period); });
}

void ScannerView::startScanning() {
    scanning = true;
    catcher().on(Event::pointerDown).add(this, &ScannerView::grab);
    // A swimmer or a ship does not look like a thing to pull up and down the rail.
    showHowToDrag(catcher(), {0, hintedWay()}, rules.handGrip);
}

double ScannerView::hintedWay() const {
    // Towards the lane of the first real thing on its way, as far as the rail goes, so that the hand shows the
    // catcher taken to something there; up, where it comes level with the catcher already or none is coming.
    const std::vector<std::string> coming = stillToCome();
    const auto first = std::ranges::find_if(
        waiting, [&](const auto& thing) { return std::ranges::find(coming, thing->name) != coming.end(); });
    const DisplayObject* parent = catcher().parent();
    const double up = std::min(catcherHint, rules.handRise);
    if (first == waiting.end() || !parent) return -up;
    const double zone = hitZone().stageBounds().center().y;
    const auto [top, bottom] = reach();
    const double to = std::clamp((*first)->stageBounds().center().y, top, bottom);
    const double stagePerUnit = std::abs(parent->stageMatrix().d) * posY(1000) / 1000.0;
    const double way = stagePerUnit > 0 ? (to - zone) / stagePerUnit : 0;
    return std::abs(way) < catcherHint / 3 ? -up : std::clamp(way, -up, catcherHint);
}

Rect ScannerView::rail() const {
    const int margin = posY(rules.railMargin);
    const int top = rules.railTop > 0 ? posY(rules.railTop) : margin;
    return {catcher().x, 1.0 * top, 0, 1.0 * posY(decorHeight) - top - margin};
}

std::pair<double, double> ScannerView::reach() const {
    const MovieClip& catcher = this->catcher();
    const Rect rail = this->rail();
    const DisplayObject* parent = catcher.parent();
    const double above = hitZone().stageBounds().center().y - catcher.localToGlobal({}).y;
    const auto onStage = [&](double y) { return (parent ? parent->localToGlobal({rail.x, y}).y : y) + above; };
    return {onStage(rail.y), onStage(rail.bottom())};
}

void ScannerView::grab() {
    drag.begin(
        catcher(),
        {.limits = rail(), .dropped = [this] { released(); }, .cancelled = [this] { released(); }, .returns = false});
    grabbed();
}

void ScannerView::addNewThing(const std::string& name) {
    const bool ownClip = rules.decoyClip && name == rules.stream.decoy;
    const auto clip = getClip(ownClip ? rules.decoyClip : rules.things);
    if (!ownClip) clip->gotoAndStop(name);
    clip->name = name;
    // From just beyond the right edge of this screen: from the widest screen's edge, the first thing would still be
    // out of sight on a narrower one when the countdown ends.
    const double edge = things->isOnStage() ? things->globalToLocal({1.0 * stage().size().width, 0}).x
                                            : posX(decorWidth + Constants::IPHONEX_FORMAT_GAP);
    lastLane = laneFor(name, edge);
    clip->setPosition({edge, 1.0 * posY(rules.lanes[lastLane])});
    if (rules.lanes.size() > 1) {
        const double nearness = static_cast<double>(lastLane) / static_cast<double>(rules.lanes.size() - 1);
        clip->setScale(rules.farScale + (1 - rules.farScale) * nearness);
    }
    clip->alpha = 0;
    things->addChild(clip);
    // Wholly beyond it, and behind those that came before it, which may have come only just before.
    double from = edge;
    for (const auto& other : stream.things) from = std::max(from, other->boundsIn(*things).right() + posX(spacing));
    clip->x += from - clip->boundsIn(*things).x;
    // One that would be coming onto the screen as the countdown ends, cut by its edge, sets off further back, so that
    // it comes into view only once play has begun.
    if (const Seconds left = countdownLeft(); left > 0s) {
        const double speed = speedOf(name);
        const Rect box = clip->boundsIn(*things);
        const double then = box.x - speed * left.count(), margin = speed * edgeFade.count();
        if (then + box.width > edge && then < edge + margin) clip->x += edge + margin - then;
    }
    stream.enter(clip);
    waiting.emplace_back(clip);
    fly(clip);
}

std::vector<Rect> ScannerView::movingThingsWays() const {
    std::vector<Rect> ways;
    if (!things->isOnStage()) return ways;
    const double width = stage().size().width, from = catcher().stageBounds().x;
    const Rect drawn = getClip(rules.things)->localBounds();
    for (std::size_t lane = 0; lane < rules.lanes.size(); ++lane) {
        const double nearness =
            rules.lanes.size() > 1 ? static_cast<double>(lane) / static_cast<double>(rules.lanes.size() - 1) : 1;
        const double scale = rules.lanes.size() > 1 ? rules.farScale + (1 - rules.farScale) * nearness : 1;
        const Rect seen = things->stageMatrix().mapBox(
            {0, posY(rules.lanes[lane]) + drawn.y * scale, drawn.width * scale, drawn.height * scale});
        const Rect way{from, seen.y, width - from, seen.height};
        if (!rules.clearOf) {
            ways.push_back(way);
            continue;
        }
        // What flies round the catcher never crosses its body: the lane goes by above it, below it and beyond it,
        // and a hint that sits on the body, beside the pilot's face, hides nothing that comes.
        const Rect body = catcher().child(rules.clearOf).stageBounds();
        if (!way.intersects(body)) {
            ways.push_back(way);
            continue;
        }
        if (body.x > way.x) ways.push_back({way.x, way.y, body.x - way.x, way.height});
        if (body.right() < way.right()) ways.push_back({body.right(), way.y, way.right() - body.right(), way.height});
        const double left = std::max(way.x, body.x), right = std::min(way.right(), body.right());
        if (body.y > way.y) ways.push_back({left, way.y, right - left, body.y - way.y});
        if (body.bottom() < way.bottom())
            ways.push_back({left, body.bottom(), right - left, way.bottom() - body.bottom()});
    }
    return ways;
}

std::size_t ScannerView::laneFor(const std::string& name, double edge) const {
    std::vector<std::size_t> open;
    std::vector<std::size_t> others;
    for (std::size_t lane = 0; lane < rules.lanes.size(); ++lane) {
        if (lane == lastLane) continue;
        others.push_back(lane);
        if (!catchesUp(name, lane, edge)) open.push_back(lane);
    }
    const std::vector<std::size_t>& lanes = open.empty() ? others : open;
    return lanes[static_cast<std::size_t>(Random::index(lanes.size()))];
}

bool ScannerView::catchesUp(const std::string& name, std::size_t lane, double edge) const {
    if (rules.decoySpeed <= rules.speed || !rules.stream.isDecoy(name)) return false;
    const double fast = posX(rules.decoySpeed);
    const double slow = posX(rules.speed);
    const double left = things->isOnStage() ? things->globalToLocal({0, 0}).x : -posX(Constants::IPHONEX_FORMAT_GAP);
    const double height = posY(rules.lanes[lane]);
    for (const auto& thing : stream.things) {
        if (rules.stream.isDecoy(thing->name) || std::abs(thing->y - height) > 1) continue;
        const double ahead = edge - thing->boundsIn(*things).right();
        if (ahead <= 0 || thing->boundsIn(*things).right() - slow * ahead / (fast - slow) > left) return true;
    }
    return false;
}

double ScannerView::speedOf(const std::string& name) const {
    const bool decoy = rules.decoySpeed > 0 && rules.stream.isDecoy(name);
    return posX(decoy ? rules.decoySpeed : rules.speed);
}

void ScannerView::fly(const Ref<DisplayObject>& thing) {
    std::erase(held, thing);
    const double end = -posX(Constants::IPHONEX_FORMAT_GAP) - thing->width();
    const double speed = speedOf(thing->name);
    tween(thing, Seconds((thing->x - end) / speed)).x(end).ease(Ease::linear).then([this, thing] {
        leave(thing, false);
    });
    // Faded in while it comes onto the screen, from when it reaches its edge, and out from where it would begin to
    // leave it.
    const bool shown = things->isOnStage();
    const double left = shown ? things->globalToLocal({0, 0}).x : -posX(Constants::IPHONEX_FORMAT_GAP);
    const double right = shown ? things->globalToLocal({1.0 * stage().size().width, 0}).x
                               : posX(decorWidth + Constants::IPHONEX_FORMAT_GAP);
    const Rect box = thing->boundsIn(*things);
    const Seconds until = Seconds(std::max(0.0, box.x - left - speed * edgeFade.count()) / speed);
    const bool comes = thing->alpha < 1;
    const Seconds reachesEdge = comes ? Seconds(std::max(0.0, box.x - right) / speed) : 0s;
    const Seconds comingIn = comes ? edgeFade : 0s;
    tween(thing, comingIn, Replace::properties)
        .delay(reachesEdge)
        .alpha(1)
        .next(std::max(Seconds{0}, until - reachesEdge - comingIn))
        .next(edgeFade)
        .alpha(0);
}

double ScannerView::farEnough() const {
    return hitZone().boundsIn(*things).right() + posX(rules.speed) * askedAhead.count();
}

std::vector<std::string> ScannerView::stillToCome() const {
    const double from = farEnough();
    std::vector<std::string> names;
    for (const auto& thing : waiting) {
        if (!rules.stream.isDecoy(thing->name) && thing->boundsIn(*things).x > from) names.push_back(thing->name);
    }
    return names;
}

std::vector<const DisplayObject*> ScannerView::comingAs(const std::string& name, bool inTime) const {
    const double from = inTime ? farEnough() : hitZone().boundsIn(*things).right();
    std::vector<const DisplayObject*> coming;
    for (const auto& thing : waiting) {
        if (thing->name == name && thing->boundsIn(*things).x > from) coming.push_back(thing.get());
    }
    return coming;
}

void ScannerView::hintDue(const std::string& item) {
    hint.due(item);
}

double ScannerView::wayRound(const Rect& box, const Rect& body, const Rect* zone) const {
    const double gap = posY(clearance);
    const double up = box.bottom() + gap - body.y;
    const double down = body.bottom() + gap - box.y;
    if (up <= 0 || down <= 0) return 0;
    if (zone && box.bottom() <= zone->y) return -up;
    if (zone && box.y >= zone->bottom()) return down;
    const double overAbove = posY(underInterface) - (box.y - up);
    const double overBelow = box.bottom() + down - posY(rules.clearFloor > 0 ? rules.clearFloor : decorHeight);
    const bool roomAbove = overAbove <= 0;
    const bool roomBelow = overBelow <= 0;
    // With room on neither side, the way that leaves it the least beyond its bounds.
    const bool goesUp =
        roomAbove ? !roomBelow || box.center().y < body.center().y : !roomBelow && overAbove < overBelow;
    return goesUp ? -up : down;
}

double ScannerView::wayAlongside(const Rect& box, const Rect& body) {
    const double gap = posY(clearance);
    const double up = box.bottom() + gap - body.y;
    const double down = body.bottom() + gap - box.y;
    if (up <= 0 || down <= 0) return 0;
    return box.center().y < body.center().y ? -up : down;
}

void ScannerView::keepClear(bool counting) {
    const Rect body = catcher().child(rules.clearOf).boundsIn(*things);
    const Rect zone = hitZone().boundsIn(*things);
    // It is round by the time it comes alongside, having begun where the zone ends, and far enough ahead to glide.
    const double reach = std::max(zone.right() - body.right(), 1.0 * posX(leadIn));
    for (const auto& thing : stream.things) {
        if (std::ranges::find(resting, thing) != resting.end()) continue;
        const Rect box = thing->boundsIn(*things);
        const double ahead = box.x - body.right();
        if (box.right() < body.x || ahead > reach) continue;
        // One held where it was met stays there, unless the catcher comes onto it.
        if (ahead >= 0 && std::ranges::find(held, thing) != held.end()) continue;
        // One already alongside the catcher keeps to its side of it, even where that takes it under the interface
        // or the floor: sent round the other way, it would slip across the catcher's body, drawn over it, in the
        // few frames that it takes.
        const double way = ahead < 0 ? wayAlongside(box, body) : wayRound(box, body, &zone);
        if (way == 0) continue;
        // What may still meet the zone is left to it; what the catcher has come level with once past the zone goes
        // round all the same.
        if (counting && box.y < zone.bottom() && box.bottom() > zone.y && box.right() > zone.x &&
            std::ranges::find(waiting, thing) != waiting.end())
            continue;
        const double step = speedOf(thing->name) / framesPerSecond;
        // The part of the way round that is due in this frame; for one already alongside, such as one the catcher has
        // come onto or one that was held where it was met, a good share of what is left, so that it slips aside in a
        // few frames rather than leaping.
        const double part = ahead > step ? step / ahead : slipAside;
        thing->y += way * part;
    }
}

bool ScannerView::isWanted(const std::string& thing) const {
    return level == 1 ? !rules.stream.isDecoy(thing) : !target().empty() && thing == target();
}

void ScannerView::scan() {
    if (paused) return;
    const bool counting = scanning && isPlaying() && steering.isSteered();
    if (counting) {
        const Ref<DisplayObject> zone = hitZone();
        for (const auto& thing : std::vector(waiting)) {
            if (thing->hitTestObject(zone)) judge(thing);
        }
    }
    if (rules.clearOf) keepClear(counting);
}

void ScannerView::judge(const Ref<DisplayObject>& thing) {
    std::erase(waiting, thing);
    const std::string name = thing->name;
    if (!isWanted(name)) {
        // Met by a catcher that came onto it from above or below, it bounces off rather than being held across it:
        // ahead of the catcher, or past its top or its bottom, whichever is nearer.
        if (rules.clearOf) {
            const Rect box = thing->boundsIn(*things);
            const Rect body = catcher().child(rules.clearOf).boundsIn(*things);
            const double way = box.x < body.right() && box.right() > body.x ? wayRound(box, body) : 0;
            const double ahead = body.right() + posX(clearance) - box.x;
            if (way != 0 && ahead < std::abs(way)) {
                thing->x += ahead;
            } else {
                thing->y += way;
            }
        }
        onWrongAnswer(*thing);
        killTweens(thing);
        thing->alpha = 1;
        held.emplace_back(thing);
        delayedCall(thing, heldWhenWrong, [this, thing] { fly(thing); });
        return regret(name);
    }
    onGoodAnswer(*thing);
    celebrate(name);
    resting.emplace_back(thing);
    tween(thing, fadeTime).alpha(0).then([this, thing] { leave(thing, true); });
}

void ScannerView::leave(const Ref<DisplayObject>& thing, bool caught) {
    std::erase(waiting, thing);
    std::erase(resting, thing);
    std::erase(held, thing);
    killTweens(thing);
    stream.leave(thing, caught);
}

void ScannerView::finish() {
    scanning = false;
    hint.end();
    waiting.clear();
    resting.clear();
    held.clear();
    for (const auto& thing : stream.things) killTweens(thing);
    stream.clear();
    catcher().gotoAndStop(1);
}

}  // namespace kz
