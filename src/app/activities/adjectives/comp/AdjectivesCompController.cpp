#include "app/activities/adjectives/comp/AdjectivesCompController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <utility>

#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"
#include "app/utils/global.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"

namespace kz {
namespace {

using ResolutionTools::posX;

// Julia's glad and sorry faces have mouths of their own, for as long as each lasts: the sorry one a little longer,
// so that it is seen.
constexpr Seconds glad = 1050ms, sorry = 1170ms;
// A fish caught is reeled in to the rod's side of the boat, left of Julia, lifted straight out of the water there,
// swung over the side into the boat and dropped into it, behind its hull: then it has left, and the next word is
// asked. The line thus never crosses her, and the fish never hangs beside her head. One caught right of the rod comes
// in under the water first; the fish in its way up dart aside.
constexpr Seconds lifting = 320ms, swinging = 200ms, dropping = 220ms, darting = 150ms;
// Wherever it was caught, the fish is first reeled in under the water at this pace (design units a second), within
// these times, so that it never flies over the bank or the dock.
constexpr double reelingPace = 1800;
constexpr Seconds leastReeling = 150ms, mostReeling = 450ms;
// Where the hook comes up, in design units: under the rod's tip, clear of the hull, from the depth where the fish was
// caught, so that it is reeled in level, never up across the star beside it; how high it lifts the fish, just out of
// the water, and where the hook lowers it into the boat, on the rod's side of Julia: out of the water the fish hangs
// from the hook by its mouth, at its own size and its nose a little up, so that the whole of it is out of the water
// and clear of Julia's head, and sinks behind the gunwale. Julia then takes it off the hook and lays it, smaller as it
// is further off, at the boat's far end, its back, its eye and its fins showing over the gunwale, well clear of her
// head, what it wears or holds too, and off her body; there it lies this long before it fades.
constexpr double risesAtX = 556, liftedTo = 140, hookInBoatX = 615, hookInBoatY = 232;
constexpr double hanging = -10, swungTo = 150;
// There its picture is this wide, in design units, the big fish too: the boat's end beyond her long hair is no wider.
constexpr double inBoatX = 917, inBoatY = 206, inBoatTilt = 0, inBoatWidth = 60;
constexpr Seconds laidIn = 250ms, inBoatFor = 700ms, inBoatFades = 200ms;
// The depth where a caught fish is reeled in, its back just behind the hull's keel and its belly above every fish
// swimming.
constexpr double reelDepth = 400;
// The inside of the hook's bend, from the hook's origin, in design units: where a caught fish's mouth is held.
constexpr std::array<double, 2> hookBend = {9, 2};
// Where each fish's mouth is in its drawing, on a grid of 128 across its picture: most have the one body.
constexpr std::array<double, 2> usualMouth = {101, 70};
constexpr std::array<std::pair<std::string_view, std::array<double, 2>>, 18> fishMouths{{
    {"beautiful", {101, 69}},
    {"big", {121, 81}},
    {"dirty", {101, 74}},
    {"funny", {101, 64}},
    {"happy", {99, 76}},
    {"hungry", {77, 77}},
    {"lazy", {101, 62}},
    {"old", {100, 74}},
    {"sad", {101, 78}},
    {"scared", {99, 81}},
    {"shy", {101, 86}},
    {"slow", {77, 65}},
    {"tired", {100, 87}},
    {"small", {89, 67}},
    {"fast", {120, 65}},
    {"ugly", {92, 79}},
    {"young", {96, 77}},
    {"thin", {110, 74}},
}};
// The fish whose catch Julia greets with a gentle face rather than a wave: those that were unhappy, which are glad to
// be caught.
constexpr std::array<std::string_view, 3> comforted = {"sad", "scared", "sick"};
// A mark is gone within this: it pops in and fades out, rising this far, in design units. What counts of it is the
// middle of its box, this share of it each way, which is kept this far off the fish.
constexpr Seconds marksLast = 700ms;
constexpr double markRise = 24, markMiddle = 0.6, markGap = 4, markEdge = 10;
// How finely the room for a star beside a catch is looked for, in design units.
constexpr double markStep = 3;
// The share of a fish's width, from its nose, that holds its face and what mostly tells it.
constexpr double frontOfFish = 0.6;
// The cross of a wrong fish keeps this far off every face, in design units, and comes no further than this off what
// the fish draws.
constexpr double faceMargin = 8, crossBeside = 6;
// How opaque a pixel of a fish's picture must be to count as drawn, out of 255: a soft shadow's edge does not; and how
// tall, in its pixels, each band is that what it draws is measured by.
constexpr std::uint32_t drawnAlpha = 40;
constexpr int drawnBand = 6;
// Lit up under the hook, a fish is drawn this much larger.
constexpr double litScale = 1.1;
// A fish's mouth is this share of its width right of its middle: that is where the hook holds it. Turning about it,
// its tail reaches this far from it, and its head this far, as shares of its width.
constexpr double mouthFromMiddle = 0.31, tailReach = 0.86, headReach = 0.34;
// How far inside the screen's edges a fish is whole in sight, in design units.
constexpr double fishMargin = 24;
// The box of every fish but the big one, in design units.
constexpr int largestFish = 200;
// A fish that must be in the pond at once darts in from the left edge at this pace, in design units a second.
constexpr double dartingInPace = 1500;
// The least room between two fish of one lane or of lanes side by side, in design units.
constexpr double fishGap = 40;
// How often a fish that has found no room in the pond looks again.
constexpr Seconds lookForRoomEvery = 100ms;
// A fish is asked for only while it is whole in sight and has this long still to swim before it leaves, so that the
// child has time to reach it.
constexpr Seconds timeToReach = 2s;
// Where the fish that come during the countdown wait, as a share of the way across: the first ones furthest on, as
// though they had swum longest.
constexpr std::array<double, 5> fishSpreadAtStart = {0.72, 0.25, 0.5, 0.05, 0.9};
// The stream's own fish fill the pond up to this width, in design units (16:9); during the countdown, one more comes
// for every this many that it is wider, from this long after the start, this long apart.
constexpr double filledByTheStream = 1366, widerByAFish = 150;
constexpr Seconds moreFishFrom = 700ms, moreFishEvery = 500ms;
// Where a fish with a word that finds the left edge crowded may come out instead, as a share of the way across: never
// so far on that the child has no time to reach it.
constexpr std::array<double, 8> fishFurtherOn = {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7};

}  // namespace

AdjectivesCompView::AdjectivesCompView()
    : jennifer(ui->child("jennifer")),
      fishContainer(ui->child("fishContainer")),
      line(make<Shape>()),
      posY(std::begin(adjectivesLanes), std::end(adjectivesLanes)) {
    startSounds(1, {"fishing_line", "rewinding"});
    newTargetCutsOff = true;
    MovieClip& hookClip = ui->child("hook");
    ui->addChildAt(line, ui->indexOf(hookClip));
    hook.emplace(*this, drag, hookClip, *line, adjectivesHook);
    hook->wanted = [this](const DisplayObject& thing) {
        return level == 1 ? !adjectivesStream.isDecoy(thing.name) : !target().empty() && thing.name == target();
    };
    hook->grabbed = [this] {
        SoundManager::play("fishing_line");
        // Taking the hook while a fish rides it lands the fish at once.
        if (const Ref<DisplayObject> fish = landing) leave(fish, true);
    };
    hook->released = [this] {
        SoundManager::play("rewinding");
        after(adjectivesHook.homeTime, [] { SoundManager::stop("rewinding"); });
    };
    hook->markChanged = [](DisplayObject& thing, bool marked) {
        dynamic_cast<MovieClip&>(thing).gotoAndStop(marked ? 2 : 1);
    };
    hook->caught = [this](DisplayObject& thing, bool good) { caught(thing, good); };
    jennifer.setTouchEnabled(false);
    addMouthForLipSync({780, 112}, 0.8);
}

std::optional<std::size_t> AdjectivesCompView::drawLane(double from, Size size, const std::string& name,
                                                        bool sameLaneToo) {
    // Where the fish would come near another before one of the two has gone, none; where every lane is taken, no lane
    // at all. The lane index of the fish before (the index, not the lane, once the slow fish has taken one) only where
    // no other is clear. The slow fish, which those behind it must not catch up with, takes the top or the bottom lane,
    // so that the lanes at the other side stay open while it dawdles.
    const auto [top, bottom] = std::ranges::minmax(adjectivesLanes);
    // A fish larger than the others, whose picture is drawn to the edges of its box, takes only the lanes where it
    // stays whole in the water, or any where none is.
    const bool large = size.height > ResolutionTools::posY(largestFish) - ResolutionTools::posY(0) + 1;
    const auto fits = [&](int y) {
        if (!large) return true;
        return ResolutionTools::posY(y) - size.height / 2.0 >= ResolutionTools::posY(adjectivesWaterTop) &&
               ResolutionTools::posY(y) + size.height / 2.0 <= ResolutionTools::posY(adjectivesWaterBottom);
    };
    const bool anyFits = std::ranges::any_of(posY, [&](int y) { return fits(y); });
    std::vector<std::size_t> clear;
    bool lastClear = false;
    for (std::size_t lane = 0; lane < posY.size(); ++lane) {
        if (isSlow(name) && posY[lane] != top && posY[lane] != bottom) continue;
        if (anyFits && !fits(posY[lane])) continue;
        const Swim swim{name, from, 1.0 * ResolutionTools::posY(posY[lane]), size,
                        isPlaying() ? dartInTime(from, size.width / 2.0) : 0s};
        if (!std::ranges::all_of(water.things, [&](const auto& fish) { return keepsApart(swim, *fish); })) continue;
        if (lane == lastPosY) {
            lastClear = true;
        } else {
            clear.push_back(lane);
        }
    }
    if (clear.empty() && (!lastClear || !sameLaneToo)) return std::nullopt;
    if (!clear.empty()) lastPosY = clear.at(static_cast<std::size_t>(Random::index(clear.size())));
    return lastPosY;
}

bool AdjectivesCompView::keepsApart(const Swim& swim, const DisplayObject& other) const {
    if (other.parent() != &fishContainer || dartingOut.contains(&other)) return true;
    // One darting out of a caught fish's way must keep apart from where it is and from where it goes.
    if (const auto dart = dartingTo.find(&other); dart != dartingTo.end()) {
        return keepsApart(swim, other, other.x, 0s) && keepsApart(swim, other, dart->second, setsOffIn(other));
    }
    // One darting in from the edge, from where it will start swimming.
    if (const auto in = enteringTo.find(&other); in != enteringTo.end()) {
        return keepsApart(swim, other, in->second, setsOffIn(other));
    }
    return keepsApart(swim, other, other.x, 0s);
}

Seconds AdjectivesCompView::dartInTime(double to, double halfWidth) const {
    const double in = swimWay(halfWidth).first;
    return to - in < 1 ? 0s : Seconds((to - in) / posX(dartingInPace));
}

Seconds AdjectivesCompView::setsOffIn(const DisplayObject& fish) const {
    const auto at = settingOffAt.find(&fish);
    if (!isPlaying() || at == settingOffAt.end()) return 0s;
    return std::max(at->second - now(), Seconds(0));
}

bool AdjectivesCompView::keepsApart(const Swim& swim, const DisplayObject& other, double otherX,
                                    Seconds otherSetsOffIn) const {
    const double height = other.height();
    if (swim.y + swim.size.height / 2.0 <= other.y - height / 2 ||
        other.y + height / 2 <= swim.y - swim.size.height / 2.0) {
        return true;
    }
    // Each swims at its steady pace off the screen's right edge, once it has set off, so their distance changes only
    // when one of them sets off or has gone: it is enough to look at when both swim and at when the first has gone.
    // One darting in passes behind those swimming until then, but sets off no nearer to them than any other.
    const double half = swim.size.width / 2.0, otherHalf = other.width() / 2;
    const double end = swimWay(half).second, otherEnd = swimWay(otherHalf).second;
    const double startsIn = swim.setsOffIn.count(), otherStartsIn = otherSetsOffIn.count();
    const double stops = startsIn + std::max(end - swim.x, 0.0) / pace(swim.name);
    const double otherStops = otherStartsIn + std::max(otherEnd - otherX, 0.0) / pace(other.name);
    const double gone = std::min(stops, otherStops);
    const double least = half + otherHalf + ResolutionTools::posX(fishGap);
    const auto at = [](double from, double startsIn, double pace, double end, double time) {
        return std::min(from + pace * std::max(time - startsIn, 0.0), end);
    };
    std::optional<bool> ahead;
    for (const double time : {std::max(startsIn, otherStartsIn), startsIn, otherStartsIn, stops, otherStops, gone}) {
        if (time > gone || time < std::max(startsIn, otherStartsIn)) continue;
        const double apart = at(swim.x, startsIn, pace(swim.name), end, time) -
                             at(otherX, otherStartsIn, pace(other.name), otherEnd, time);
        if (std::abs(apart) < least || (ahead && *ahead != (apart > 0))) return false;
        ahead = apart > 0;
    }
    return true;
}

bool AdjectivesCompView::isSlow(const std::string& name) const {
    return ui->child("slowFish").find(name) != nullptr;
}

bool AdjectivesCompView::isFast(const std::string& name) const {
    return ui->child("fastFish").find(name) != nullptr;
}

double AdjectivesCompView::pace(const std::string& name) const {
    double pace = posX(fishSpeed);
    if (level == 1) pace *= 2;
    if (isSlow(name)) pace /= 2.5;
    if (isFast(name)) pace *= 2;
    return pace;
}

Seconds AdjectivesCompView::swimTime(const std::string& name, double distance) const {
    return Seconds(distance / pace(name));
}

void AdjectivesCompView::addNewFish(const std::string& name) {
    // A boot or a can that finds no room does not come; a fish, which shows a word, waits for room, and those after it
    // wait behind it, so that a fast fish, which would catch up with those ahead, still comes once they are far enough
    // on.
    if (adjectivesStream.isDecoy(name)) {
        if (held.empty()) showFish(name);
        return;
    }
    held.push_back(name);
    showHeld();
}

void AdjectivesCompView::showHeld() {
    // The one asked for first, whoever waits before it.
    if (const auto asked = std::ranges::find(held, target()); !target().empty() && asked != held.end()) {
        if (showFish(*asked)) held.erase(asked);
    }
    for (auto fish = held.begin(); fish != held.end();) {
        // A second slow fish waits until the first has gone, and lets those behind it by.
        if (isSlow(*fish) && slowLane) {
            ++fish;
            continue;
        }
        if (showFish(*fish)) {
            fish = held.erase(fish);
        } else if (!wordFishNear()) {
            // Where the pond holds no fish with a word in reach, one that finds no room yet keeps none behind it from
            // coming, so that the child always has one to catch.
            ++fish;
        } else {
            break;
        }
    }
    if (held.empty() || retrying) return;
    retrying = true;
    after(lookForRoomEvery, [this] {
        retrying = false;
        showHeld();
    });
}

bool AdjectivesCompView::wordFishNear(Seconds forAtLeast) const {
    return std::ranges::any_of(water.things, [&](const auto& fish) {
        if (fish->parent() != &fishContainer || adjectivesStream.isDecoy(fish->name) || leaving.contains(fish.get()) ||
            dartingOut.contains(fish.get())) {
            return false;
        }
        if (enteringTo.contains(fish.get())) return true;
        if (!inReach(*fish)) return false;
        const double end = swimSpan(fish->width() / 2).second;
        return swimTime(fish->name, std::max(end - fish->x, 0.0)) >= timeToReach + forAtLeast;
    });
}

bool AdjectivesCompView::showFish(const std::string& name) {
    // Only one slow fish swims at a time, in the lane kept for it.
    if (isSlow(name) && slowLane) return false;
    const Ref<MovieClip> clip = getClip(name);
    clip->name = name;
    clip->gotoAndStop(1);
    if (!drawnOf.contains(name)) {
        const Rect box = clip->localBounds();
        BitmapData pixels(static_cast<int>(std::ceil(box.width)), static_cast<int>(std::ceil(box.height)));
        pixels.draw(clip, Matrix::translation(box.topLeft() * -1));
        std::vector<Rect>& bands = drawnOf[name];
        for (int top = 0; top < pixels.height(); top += drawnBand) {
            int left = pixels.width(), right = 0;
            for (int y = top; y < std::min(top + drawnBand, pixels.height()); ++y) {
                for (int x = 0; x < pixels.width(); ++x) {
                    if ((pixels.pixel(x, y) >> 24) <= drawnAlpha) continue;
                    left = std::min(left, x);
                    right = std::max(right, x + 1);
                }
            }
            if (left < right) bands.push_back({box.x + left, box.y + top, 1.0 * (right - left), 1.0 * drawnBand});
        }
        if (bands.empty()) bands.push_back(box);
    }
    // At full colour all the way, as a fish is: it swims in past the screen's left edge and out past the right one.
    // Those that come during the countdown dart in from the left edge to places spread over the whole pond, and wait
    // there to set off when play starts, so that the first word asked finds them all whole in sight and far apart
    // rather than crowding in at the left.
    const Size size{static_cast<int>(std::ceil(clip->width())), static_cast<int>(std::ceil(clip->height()))};
    const auto [start, end] = swimSpan(size.width / 2.0);
    const double in = swimWay(size.width / 2.0).first;
    double from = in;
    if (!isPlaying()) from = start + (end - start) * fishSpreadAtStart.at(entered % fishSpreadAtStart.size());
    // A fish with a word, where the pond holds no other in reach, and the one asked for, dart in, whole in sight at
    // once, and further on where other fish crowd the left edge, so that the child has one to catch at once and the
    // one asked is there while it is asked: one that swims in slowly at the left edge is not yet one to catch.
    const bool alone = !wordFishNear();
    const bool asked = !target().empty() && name == target();
    std::optional<std::size_t> lane;
    if (isPlaying() && (alone || asked) && !adjectivesStream.isDecoy(name)) {
        // In the lane of the fish before only where there is no other anywhere further on.
        for (const bool sameLaneToo : {false, true}) {
            for (const double share : fishFurtherOn) {
                from = start + (end - start) * share;
                if ((lane = drawLane(from, size, name, sameLaneToo))) break;
            }
            if (lane) break;
        }
    } else {
        // Any other waits rather than follow the fish before in its lane, so that they swim at many depths.
        lane = drawLane(from, size, name, false);
    }
    // Where even so the pond is too full, the fish nearest the left edge in its way darts back out of the pond, behind
    // the others, and the one asked for, or the one with a word where no other is in reach, comes in at the left in
    // its place.
    if (!lane && (asked || (alone && !adjectivesStream.isDecoy(name))) && isPlaying() && makeWayFor(name, size)) {
        from = start;
        lane = drawLane(from, size, name);
    }
    if (!lane) return false;
    const int y = posY.at(*lane);
    if (isSlow(name)) {
        slowLane = y;
        posY.erase(posY.begin() + static_cast<std::ptrdiff_t>(*lane));
    }
    if (!isPlaying()) ++entered;
    clip->setPosition({in, 1.0 * ResolutionTools::posY(y)});
    // One that darts in to further on passes behind those swimming.
    if (from - in < 1) {
        fishContainer.addChild(clip);
    } else {
        fishContainer.addChildAt(clip, 0);
    }
    water.enter(clip);
    hook->offer(clip);
    const auto setOff = [this, clip] {
        if (isPlaying()) {
            swim(clip);
        } else {
            waiting.push_back(clip);
        }
    };
    if (from - in < 1) {
        setOff();
        return true;
    }
    enteringTo[clip.get()] = from;
    settingOffAt[clip.get()] = now() + dartInTime(from, size.width / 2.0);
    tween(clip, dartInTime(from, size.width / 2.0), Replace::properties)
        .x(from)
        .ease(Ease::quadOut)
        .then([this, clip, setOff] {
            enteringTo.erase(clip.get());
            settingOffAt.erase(clip.get());
            setOff();
        });
    return true;
}

std::pair<double, double> AdjectivesCompView::swimSpan(double halfWidth) const {
    const double margin = ResolutionTools::posX(fishMargin);
    const Size screen = stage().size();
    return {fishContainer.globalToLocal({0, 0}).x + halfWidth + margin,
            fishContainer.globalToLocal({1.0 * screen.width, 0}).x - halfWidth - margin};
}

bool AdjectivesCompView::dartingIn(const DisplayObject& fish) const {
    return enteringTo.contains(&fish) || dartingOut.contains(&fish);
}

bool AdjectivesCompView::makeWayFor(const std::string& name, Size size) {
    // The lane at the left edge where fewest fish are in the way, only those that are neither asked for, nor the slow
    // fish, whose lane is kept, nor already darting. Where the slow fish, still near the left edge, is in the way in
    // every lane, as it is of a large fish, it darts out too, and gives its lane back.
    const double from = swimSpan(size.width / 2.0).first;
    for (const bool slowMoves : {false, true}) {
        std::vector<Ref<DisplayObject>> best;
        bool found = false;
        for (const int y : posY) {
            const Swim swim{name, from, 1.0 * ResolutionTools::posY(y), size,
                            isPlaying() ? dartInTime(from, size.width / 2.0) : 0s};
            std::vector<Ref<DisplayObject>> inWay;
            bool movable = true;
            for (const auto& fish : water.things) {
                if (keepsApart(swim, *fish)) continue;
                if (fish->name == target() || (isSlow(fish->name) && !slowMoves) || dartingTo.contains(fish.get()) ||
                    enteringTo.contains(fish.get()) || leaving.contains(fish.get())) {
                    movable = false;
                    break;
                }
                inWay.push_back(fish);
            }
            if (movable && (!found || inWay.size() < best.size())) {
                best = std::move(inWay);
                found = true;
            }
        }
        if (!found) continue;
        for (const auto& fish : best) dartOut(fish);
        return true;
    }
    return false;
}

void AdjectivesCompView::dartOut(const Ref<DisplayObject>& fish) {
    hook->withdraw(fish);
    dartingOut.insert(fish.get());
    water.reportGone(fish, false);
    fish->removeFromParent();
    fishContainer.addChildAt(fish, 0);
    const double out = swimWay(fish->width() / 2).first;
    tween(fish, Seconds(std::max(fish->x - out, 0.0) / posX(dartingInPace)), Replace::properties)
        .x(out)
        .ease(Ease::quadIn)
        .then([this, fish] { leave(fish, false); });
}

std::pair<double, double> AdjectivesCompView::swimWay(double halfWidth) const {
    const Size screen = stage().size();
    return {fishContainer.globalToLocal({0, 0}).x - halfWidth,
            fishContainer.globalToLocal({1.0 * screen.width, 0}).x + halfWidth};
}

std::vector<std::string> AdjectivesCompView::inReach() const {
    std::vector<std::string> found;
    for (const auto& fish : water.things) {
        if (inReach(*fish)) found.push_back(fish->name);
    }
    return found;
}

bool AdjectivesCompView::inReach(const DisplayObject& fish) const {
    if (fish.parent() != &fishContainer || dartingIn(fish)) return false;
    const auto [start, end] = swimSpan(fish.width() / 2);
    if (fish.x < start - 1) return false;
    return swimTime(fish.name, std::max(end - fish.x, 0.0)) >= timeToReach;
}

void AdjectivesCompView::onCountdownFinished() {
    hook->judging = true;
    for (const auto& fish : std::exchange(waiting, {})) {
        if (water.has(fish)) swim(fish);
    }
    showHeld();
}

void AdjectivesCompView::swim(const Ref<MovieClip>& fish) {
    // Once it begins to leave the screen it can no longer be caught, and counts as gone: the next fish, or the one
    // asked for once more, comes in at the left while it swims off.
    const double half = fish->width() / 2;
    const double end = swimSpan(half).second, out = swimWay(half).second;
    tween(fish, swimTime(fish->name, std::max(end - fish->x, 0.0)), Replace::properties)
        .x(end)
        .ease(Ease::linear)
        .then([this, fish, out] {
            hook->withdraw(fish);
            leaving.insert(fish.get());
            water.reportGone(fish, false);
            tween(fish, swimTime(fish->name, std::max(out - fish->x, 0.0)), Replace::properties)
                .x(out)
                .ease(Ease::linear)
                .then([this, fish] { leave(fish, false); });
        });
}

void AdjectivesCompView::caught(DisplayObject& thing, bool good) {
    if (!good) {
        // The cross comes just beside the fish, at its tail end, off all that it draws (a hat, a puff of steam, a
        // tear, what it thinks of) and clear of the faces of the others, and nearer to it than to any other, so that it
        // is plain which one was taken; and it swims along with the fish while it shows. The zone that the hook takes
        // it by is hardly taller than a lane, and much of the fish is drawn beyond it.
        const Point spot = crossSpot(thing, drawnBands(thing));
        onWrongAnswer(Rect{spot.x, spot.y, 0, 0});
        followWithCross(thing);
        return react(jennifer, "wrong", nullptr, sorry);
    }
    // The star bursts right beside the fish where it was caught, clear of the way that the fish then goes, reeled in
    // level under the water, lifted out at the rod's side of the boat and lowered into it, and of the faces of the
    // others: where it can, it stays there; else it goes along beside the fish while it is reeled in.
    const auto* zone = dynamic_cast<const MovieClip&>(thing).find("fish");
    const Rect body = (zone ? *zone : thing).stageBounds();
    for (const auto& caughtFish : water.things) {
        if (caughtFish.get() == &thing) {
            land(caughtFish);
            break;
        }
    }
    // On the hook, held by its mouth, and then reeled in; as it rises it turns about its mouth to hang from it, its
    // tail swinging down, and its box goes round it that far to its tail's side and to its head's.
    const Rect hooked = (zone ? *zone : thing).stageBounds();
    // Straight up to where it is reeled in, and along there to below the rod's tip.
    const Rect raised{hooked.x, hooked.y + reeledBy.y, hooked.width, hooked.height};
    const Rect reeledTo{hooked.x + reeledBy.x, hooked.y + reeledBy.y, hooked.width, hooked.height};
    const double top = ui->localToGlobal(ResolutionTools::pos(Point{0, liftedTo})).y;
    const auto hangs = [&](const Rect& from) {
        const Point mouth{from.center().x + mouthFromMiddle * from.width, from.center().y};
        const double tail = from.width * tailReach, head = from.width * headReach;
        return Rect{mouth.x - tail, top - tail, tail + head, mouth.y - top + 2 * tail};
    };
    wayUp = {body.united(hooked).united(raised), raised.united(reeledTo)};
    // Beside it, the fish keeps where it was lifted to, and rises there.
    wayAlong = {body.united(hooked).united(raised)};
    // Where it is lifted out of the water while the star still shows.
    if (reelingTime < marksLast) {
        wayUp.push_back(hangs(reeledTo));
        wayAlong.push_back(hangs(raised));
    }
    // What the fish draws is a square as wide as it, around its body.
    const Rect box{body.x, body.center().y - body.width / 2, body.width, body.width};
    starFollows = false;
    std::optional<Point> spot = starSpot(body, box);
    if (!spot && std::abs(reeledBy.x) >= 1) {
        starFollows = true;
        spot = starSpot(body, box);
    }
    // Given as a point, the star goes just there where nothing is in its way.
    onGoodAnswer(spot ? Rect{spot->x, spot->y, 0, 0} : body);
    if (starFollows) followWithStar();
    if (spot) lookAt(body);
    // At level 1 the fish says its word with Julia's mouth, and she keeps her calm face for it. It counts as gone from
    // the pond at once, so that where it was the last fish with a word, the next one swims in while it is landed.
    if (level == 1) {
        if (landing) water.reportGone(landing, true);
    }
    // Where no other fish with a word is in reach, and will still be when the next word is asked (at level 1 at
    // once, else once the catch is in the boat), one comes at once and darts in, so that the child never waits for
    // the stream to bring one.
    const Seconds untilNext = level == 1 ? 0s : reelingTime + lifting + swinging + dropping;
    if (!wordFishNear(untilNext) && wantsWordFish) wantsWordFish();
    if (level == 1) {
        sayWord(thing.name);
    } else {
        const bool gentle = std::ranges::find(comforted, thing.name) != comforted.end();
        react(jennifer, gentle ? "comfort" : "right", nullptr, glad);
    }
}

void AdjectivesCompView::followWithCross(const DisplayObject& thing) {
    // Once the cross is in place, after the frame, it moves as far as the fish will have swum by the time it has gone.
    const Ref<DisplayObject> fish = [&] {
        for (const auto& swimmer : water.things) {
            if (swimmer.get() == &thing) return swimmer;
        }
        return Ref<DisplayObject>{};
    }();
    if (!fish) return;
    later([this, fish] {
        if (fish->parent() != &fishContainer) return;
        auto& marks = activityInterface->get<Sprite>("marks");
        Ref<DisplayObject> cross;
        for (const auto& mark : marks.children()) {
            if (mark->name == "WrongAnswerUI") cross = mark;
        }
        if (!cross) return;
        // Past the end of its way across, it swims on off the screen, and the cross with it.
        const double end = swimWay(fish->width() / 2).second;
        const double to = std::min(fish->x + pace(fish->name) * Seconds(marksLast).count(), end);
        const double shift = marks.globalToLocal(fishContainer.localToGlobal({to, fish->y})).x -
                             marks.globalToLocal(fishContainer.localToGlobal(fish->position())).x;
        tween(cross, marksLast, Replace::none).x(cross->x + shift).ease(Ease::linear);
    });
}

void AdjectivesCompView::followWithStar() {
    // Once the star is in place, after the frame, and while the catch is reeled in level.
    later([this] {
        auto& marks = activityInterface->get<Sprite>("marks");
        for (const auto& mark : marks.children()) {
            if (mark->name != "GoodAnswerUI") continue;
            const double shift = marks.globalToLocal({reeledBy.x, 0}).x - marks.globalToLocal({0, 0}).x;
            tween(mark, reelingTime - risingTime, Replace::none)
                .delay(risingTime)
                .x(mark->x + shift)
                .ease(Ease::quadInOut);
        }
    });
}

void AdjectivesCompView::land(const Ref<DisplayObject>& caughtFish) {
    hook->withdraw(caughtFish);
    giveBackLane(*caughtFish);
    killTweens(caughtFish);
    dartingTo.erase(caughtFish.get());
    enteringTo.erase(caughtFish.get());
    settingOffAt.erase(caughtFish.get());
    caughtFish->alpha = 1;
    // An unhappy fish is glad to be caught: it stops crying.
    const auto clip = caughtFish.as<MovieClip>();
    if (clip->hasLabel("landed")) {
        clip->gotoAndStop("landed");
    } else {
        clip->gotoAndStop(1);
    }
    // Held by its mouth in the hook's bend, it rides the hook from the moment it is caught: the hook goes to its mouth
    // where it swims, so that it never jumps.
    const Point mouth = mouthOf(*clip);
    const Point bend = ResolutionTools::pos(Point{hookBend[0], hookBend[1]}) - ResolutionTools::pos(Point{0, 0});
    if (const DisplayObject* water = caughtFish->parent()) {
        hook->tool->setPosition(ui->globalToLocal(water->localToGlobal(caughtFish->position() + mouth)) - bend);
    }
    caughtFish->removeFromParent();
    caughtFish->setPosition(bend - mouth);
    ui->child("hook").addChild(caughtFish);
    landing = caughtFish;
    // Wherever it turns and shrinks on its way, its mouth stays in the bend.
    const auto onHook = [fish = caughtFish.get(), mouth, bend] {
        const double turned = fish->rotation * std::numbers::pi / 180;
        const double c = std::cos(turned) * fish->scaleX, s = std::sin(turned) * fish->scaleX;
        fish->setPosition({bend.x - (mouth.x * c - mouth.y * s), bend.y - (mouth.x * s + mouth.y * c)});
    };

    // Lifted straight up, in front of the others and clear of those above it, which dart aside, to just under the
    // hull's depth; reeled in there, above every fish, to below the rod's tip; then up out of the water, hanging from
    // its mouth, over the side into the boat, and down into it behind the gunwale, where it lies for a moment.
    const double startY = hook->tool->y;
    const double reelY = std::min(startY, 1.0 * ResolutionTools::posY(reelDepth));
    const auto timeFor = [](double distance) {
        return distance < 1 ? Seconds(0)
                            : std::clamp(Seconds(distance / ResolutionTools::posX(reelingPace)), Seconds(leastReeling),
                                         Seconds(mostReeling));
    };
    const Seconds up = timeFor(startY - reelY);
    // A fish whose face reaches further on beyond its mouth than most is lifted and lowered that much further from
    // Julia, so that it too hangs clear of her head.
    const auto* zone = clip->find("fish");
    const double drawn = zone ? zone->width() : clip->width();
    const double beyondMouth = drawn / 2 - mouth.x - (128 - usualMouth[0]) / 128 * drawn;
    const double risesAt = ResolutionTools::posX(risesAtX) - std::max(beyondMouth, 0.0);
    const Seconds along = timeFor(std::abs(hook->tool->x - risesAt));
    reeledBy = ui->localToGlobal({risesAt, reelY}) - ui->localToGlobal(hook->tool->position());
    const Rect atCatch = caughtFish->stageBounds();
    reelingTime = up + along;
    risingTime = up;
    clearWayUp(atCatch);
    killTweens(hook->tool);
    const Point boat = ResolutionTools::pos({hookInBoatX, hookInBoatY}) - Point{std::max(beyondMouth, 0.0), 0};
    tween(hook->tool, up > 0s ? up : Seconds(1ms), Replace::all)
        .y(reelY)
        .ease(Ease::quadInOut)
        .next(along > 0s ? along : Seconds(1ms))
        .x(risesAt)
        .ease(Ease::quadInOut)
        .next(lifting)
        .y(ResolutionTools::posY(liftedTo))
        .ease(Ease::quadIn)
        .next(swinging)
        .x(boat.x)
        .y(ResolutionTools::posY(swungTo))
        .ease(Ease::quadInOut)
        .next(dropping)
        .y(boat.y)
        .ease(Ease::quadIn)
        .then([this, caughtFish] {
            restInBoat(*caughtFish);
            leave(caughtFish, true);
            tween(hook->tool, adjectivesHook.homeTime).moveTo(ResolutionTools::pos(adjectivesHook.home));
        });
    tween(caughtFish, lifting, Replace::none)
        .delay(reelingTime)
        .rotation(hanging)
        .ease(Ease::quadInOut)
        .onUpdate(onHook);
}

void AdjectivesCompView::restInBoat(const DisplayObject& caughtFish) {
    // The same fish, glad as it is once caught, no longer one of the pond's: from where the hook has lowered it, it is
    // laid at the far end of the boat, shrinking as it goes there behind her.
    const Ref<MovieClip> fish = layInBoat(caughtFish.name);
    const Point laid = fish->position();
    const double scale = fish->scaleX, tilt = fish->rotation;
    if (const Sprite* held = caughtFish.parent()) {
        fish->setPosition(ui->globalToLocal(held->localToGlobal(caughtFish.position())));
    }
    fish->rotation = caughtFish.rotation;
    fish->scaleX = fish->scaleY = 1;
    tween(fish, laidIn).moveTo(laid).rotation(tilt).scale(scale).ease(Ease::quadOut).then([this, fish] {
        after(inBoatFor,
              [this, fish] { tween(fish, inBoatFades).alpha(0).then([fish] { fish->removeFromParent(); }); });
    });
}

Ref<MovieClip> AdjectivesCompView::layInBoat(const std::string& name) {
    const Ref<MovieClip> fish = getClip(name);
    fish->name = "inBoat";
    fish->gotoAndStop(fish->hasLabel("landed") ? "landed" : "swim");
    fish->setTouchEnabled(false);
    fish->setPosition(ResolutionTools::pos(Point{inBoatX, inBoatY}));
    fish->rotation = inBoatTilt;
    fish->scaleX = fish->scaleY = ResolutionTools::posX(inBoatWidth) / std::max(fish->width(), 1.0);
    // Behind Julia, as it passes her on its way to the far end, and behind the hull.
    ui->addChildAt(fish, ui->indexOf(jennifer));
    return fish;
}

Point AdjectivesCompView::mouthOf(const MovieClip& fish) const {
    // In the fish's own drawing, on a grid of 128 across its picture's box, which its zone is as wide as.
    const auto* zone = fish.find("fish");
    const double size = zone ? zone->width() : fish.width();
    std::array<double, 2> at = usualMouth;
    for (const auto& [name, mouth] : fishMouths) {
        if (fish.name == name) at = mouth;
    }
    return {(at[0] - 64) / 128 * size, (at[1] - 64) / 128 * size};
}

void AdjectivesCompView::clearWayUp(const Rect& lifted) {
    // The column from the fish's back up to the surface, in the water's space, with a gap on either side and room for
    // what swims into it while the fish rises.
    const Point topLeft = fishContainer.globalToLocal({lifted.x, lifted.y});
    const Point bottomRight = fishContainer.globalToLocal({lifted.right(), lifted.bottom()});
    const double gap = ResolutionTools::posX(fishGap);
    const double left = topLeft.x - 2 * gap, right = bottomRight.x + gap;
    const double below = (topLeft.y + bottomRight.y) / 2;
    for (const auto& fish : water.things) {
        if (fish->parent() != &fishContainer || fish->y >= below - 1) continue;
        const double half = fish->width() / 2;
        // Where it will be while the catch rises past it, as it swims or darts in.
        double x = fish->x + pace(fish->name) * Seconds(risingTime).count();
        if (const auto in = enteringTo.find(fish.get()); in != enteringTo.end()) x = std::max(x, in->second);
        if (std::max(x, fish->x) + half <= left || fish->x - half >= right) continue;
        // To the nearer side, or to the other where that would take it off the screen.
        const auto [start, end] = swimSpan(half);
        const double toLeft = left - half, toRight = right + half;
        const bool leftNearer = fish->x - toLeft < toRight - fish->x;
        // Only where it keeps its distance from the others, else it stays where it is.
        const Size size{static_cast<int>(std::ceil(fish->width())), static_cast<int>(std::ceil(fish->height()))};
        const auto roomAt = [&](double x) {
            const Swim swim{fish->name, x, fish->y, size, darting};
            return x >= start && x <= end && std::ranges::all_of(water.things, [&](const auto& other) {
                       return other == fish || keepsApart(swim, *other);
                   });
        };
        const double nearer = leftNearer ? toLeft : toRight, further = leftNearer ? toRight : toLeft;
        // One with no room left of the way, at the pond's left edge, darts back out there behind the others rather
        // than across the catch's side.
        if (leftNearer && !roomAt(nearer) && fish->name != target()) {
            dartOut(fish);
            continue;
        }
        if (!roomAt(nearer) && !roomAt(further)) continue;
        const double to = roomAt(nearer) ? nearer : further;
        dartingTo[fish.get()] = to;
        settingOffAt[fish.get()] = now() + darting;
        tween(fish, darting, Replace::properties).x(to).then([this, fish] {
            dartingTo.erase(fish.get());
            settingOffAt.erase(fish.get());
            swim(fish.as<MovieClip>());
        });
    }
}

std::optional<Point> AdjectivesCompView::starSpot(const Rect& body, const Rect& box) const {
    // The star as it shows, but for its glow, and the middle of it that must keep off the fish; its size is that of
    // every star.
    const Ref<MovieClip> star = global::getMCInterface("GoodAnswerUI");
    auto& marks = activityInterface->get<Sprite>("marks");
    marks.addChild(star);
    const Rect whole = star->stageBounds();
    Rect drawn;
    const std::vector<Ref<DisplayObject>> parts = star->children();
    for (std::size_t i = 1; i < parts.size(); ++i) drawn = drawn.united(parts[i]->stageBounds());
    if (drawn.isEmpty()) drawn = whole;
    star->removeFromParent();
    const double width = whole.width * markMiddle, height = whole.height * markMiddle;
    // Whole on the screen, below the bar and risen as it fades.
    const Size screen = stage().size();
    const double sideIn = std::max(0.0, drawn.width - width) / 2 + stageLength(markEdge);
    const double endIn = std::max(0.0, drawn.height - height) / 2;
    const double rise = stageLength(markRise);
    const Rect room{sideIn + width / 2, rise + endIn + height / 2, screen.width - 2 * sideIn - width,
                    screen.height - rise - 2 * endIn - height};
    std::vector<Rect> kept = marksKeepOff();
    const double gap = stageLength(markGap);
    for (Rect& way : kept) way = way.grown(gap);
    // Touching the fish's box, off its body, nearest the corner at its upper right; on a lattice fine enough to find
    // room between the fish of a full pond.
    const double reach = std::min(width, height) / 5, step = std::max(1.0, stageLength(markStep));
    const Point corner{body.right(), body.y};
    std::optional<Point> best;
    double nearest = 0;
    for (double y = box.y - height / 2 - reach; y <= box.bottom() + height / 2 + reach; y += step) {
        for (double x = box.x - width / 2 - reach; x <= box.right() + width / 2 + reach; x += step) {
            if (!room.contains({x, y})) continue;
            const Rect shown{x - width / 2, y - height / 2, width, height};
            if (!shown.intersects(box.grown(reach)) || shown.intersects(body)) continue;
            if (std::ranges::any_of(kept, [&](const Rect& way) { return way.intersects(shown); })) continue;
            const double distance = std::hypot(x - corner.x, y - corner.y);
            if (!best || distance < nearest) {
                best = Point{x, y};
                nearest = distance;
            }
        }
    }
    return best;
}

Point AdjectivesCompView::crossSpot(const DisplayObject& fish, const std::vector<Rect>& drawn) const {
    Rect body;
    for (const Rect& band : drawn) body = body.united(band);
    // The cross as it shows, but for its glow, and the middle of it that counts against the faces and against the
    // other fish; its size is that of every cross. All of it keeps off the fish answered.
    const Ref<MovieClip> cross = global::getMCInterface("WrongAnswerUI");
    auto& marks = activityInterface->get<Sprite>("marks");
    marks.addChild(cross);
    const Rect whole = cross->stageBounds();
    cross->removeFromParent();
    const double width = whole.width * markMiddle, height = whole.height * markMiddle;
    // Just behind its tail, level with its middle, beside it.
    const double beside = stageLength(crossBeside);
    const Point wanted{body.x - whole.width / 2 - beside / 2, body.center().y};
    // Whole on the screen, a little off its sides, and below the bar once risen as it fades, as the game places every
    // mark: a place nearer the edge would be moved in, onto the fish.
    const Size screen = stage().size();
    const double edge = stageLength(markEdge), rise = stageLength(markRise);
    const Rect room{edge + whole.width / 2, rise + whole.height / 2, screen.width - 2 * edge - whole.width,
                    screen.height - rise - whole.height};
    std::vector<Rect> kept = marksKeepOff();
    const double margin = stageLength(faceMargin);
    for (Rect& face : kept) face = face.grown(margin);
    std::vector<Rect> others;
    for (const auto& swimmer : water.things) {
        if (swimmer.get() == &fish || swimmer->parent() != &fishContainer || swimmer->alpha <= 0) continue;
        const auto* zone = swimmer.as<MovieClip>()->find("fish");
        others.push_back((zone ? *zone : *swimmer).stageBounds());
    }
    const auto distance = [](Point at, const Rect& box) {
        return std::hypot(std::max({box.x - at.x, 0.0, at.x - box.right()}),
                          std::max({box.y - at.y, 0.0, at.y - box.bottom()}));
    };
    // Round the tail end, above, behind or below it, nearest to where it is wanted: never over the fish, yet close by.
    // Where the pond is too crowded round it for a place nearer to it than to any other, as at the screen's edge, off
    // it all the same.
    const double step = std::max(1.0, stageLength(markStep));
    const auto search = [&](bool nearerThanOthers) {
        std::optional<Point> best;
        double nearest = 0;
        for (double y = body.y - whole.height; y <= body.bottom() + whole.height; y += step) {
            for (double x = body.x - whole.width * 1.5; x <= body.center().x; x += step) {
                const Point at{x, y};
                if (!room.contains(at)) continue;
                const Rect shown{x - width / 2, y - height / 2, width, height};
                const Rect all{x - whole.width / 2, y - whole.height / 2, whole.width, whole.height};
                if (std::ranges::any_of(drawn, [&](const Rect& band) { return band.intersects(all); })) continue;
                const Rect beyond = all.grown(beside);
                if (std::ranges::none_of(drawn, [&](const Rect& band) { return band.intersects(beyond); })) continue;
                if (std::ranges::any_of(kept, [&](const Rect& face) { return face.intersects(shown); })) continue;
                double near = std::numeric_limits<double>::infinity();
                for (const Rect& band : drawn) near = std::min(near, distance(at, band));
                if (nearerThanOthers && std::ranges::any_of(others, [&](const Rect& other) {
                        return distance(at, other) <= near + width / 2;
                    })) {
                    continue;
                }
                const double off = std::hypot(x - wanted.x, y - wanted.y);
                if (!best || off < nearest) {
                    best = at;
                    nearest = off;
                }
            }
        }
        return best;
    };
    if (const std::optional<Point> spot = search(true)) return *spot;
    return search(false).value_or(wanted);
}

std::vector<Rect> AdjectivesCompView::drawnBands(const DisplayObject& fish) const {
    const auto drawn = drawnOf.find(fish.name);
    if (drawn == drawnOf.end()) return {fish.stageBounds()};
    // Lit up under the hook, its picture is larger about its middle.
    const auto* clip = dynamic_cast<const MovieClip*>(&fish);
    const double scale = clip && clip->currentFrame() != 1 ? litScale : 1;
    std::vector<Rect> bands;
    for (const Rect& band : drawn->second) {
        const Point from = fish.localToGlobal(band.topLeft() * scale);
        const Point to = fish.localToGlobal(Point{band.right(), band.bottom()} * scale);
        bands.push_back(
            {std::min(from.x, to.x), std::min(from.y, to.y), std::abs(to.x - from.x), std::abs(to.y - from.y)});
    }
    return bands;
}

double AdjectivesCompView::stageLength(double units) const {
    return ui->localToGlobal(ResolutionTools::pos(Point{0, units})).y - ui->localToGlobal({0, 0}).y;
}

std::vector<Rect> AdjectivesCompView::keptClearOfMarks() const {
    // Kept off by a quarter of its size, the mark comes no nearer than a little gap: these already hold all the way
    // that each fish goes while it shows.
    std::vector<Rect> clear = marksKeepOff();
    const auto& shown = activityInterface->get<Sprite>("marks").children();
    if (shown.empty()) return clear;
    const Rect mark = shown.back()->stageBounds();
    const double kept = std::min(mark.width, mark.height) * markMiddle / 4;
    for (Rect& box : clear) box = box.grown(std::min(stageLength(markGap) - kept, 0.0));
    return clear;
}

std::vector<Rect> AdjectivesCompView::marksKeepOff() const {
    // The face and front of each fish in the pond, where what tells it mostly shows, from where it is to where it will
    // have swum, or darted, by the time a mark has gone, so that a star can still burst right beside a catch in a full
    // pond, over no more than the tail of one swimming by; the one on the hook all its way in and up out of the water.
    std::vector<Rect> clear;
    if (landing) clear = starFollows ? wayAlong : wayUp;
    for (const auto& fish : water.things) {
        if (fish->parent() != &fishContainer) continue;
        const auto* zone = fish.as<MovieClip>()->find("fish");
        const Rect body = (zone ? *zone : *fish).stageBounds();
        const Rect now{body.x + body.width * (1 - frontOfFish), body.y, body.width * frontOfFish, body.height};
        const double end = swimSpan(fish->width() / 2).second;
        std::vector<double> goes{std::min(fish->x + pace(fish->name) * Seconds(marksLast).count(), end)};
        if (const auto dart = dartingTo.find(fish.get()); dart != dartingTo.end()) goes.push_back(dart->second);
        if (const auto in = enteringTo.find(fish.get()); in != enteringTo.end()) goes.push_back(in->second);
        for (const double to : goes) {
            const double shift =
                fishContainer.localToGlobal({to, fish->y}).x - fishContainer.localToGlobal(fish->position()).x;
            Rect kept = now.united({now.x + shift, now.y, now.width, now.height});
            // A star going along with the catch as it is reeled in passes the others the other way, level.
            if (landing && starFollows) {
                kept = kept.united({kept.x - reeledBy.x, kept.y, kept.width, kept.height});
            }
            clear.push_back(kept);
        }
    }
    // A mark rises as it fades: it keeps off where they are below it too.
    for (Rect& box : clear) box.height += stageLength(markRise);
    return clear;
}

void AdjectivesCompView::giveBackLane(const DisplayObject& gone) {
    if (!isSlow(gone.name) || !slowLane) return;
    // At the end of the list, so the order of the lanes can change.
    posY.push_back(*slowLane);
    slowLane.reset();
}

void AdjectivesCompView::leave(const Ref<DisplayObject>& gone, bool caught) {
    if (gone == landing) landing = nullptr;
    if (!water.has(gone)) return;
    giveBackLane(*gone);
    killTweens(gone);
    dartingTo.erase(gone.get());
    enteringTo.erase(gone.get());
    settingOffAt.erase(gone.get());
    dartingOut.erase(gone.get());
    leaving.erase(gone.get());
    hook->withdraw(gone);
    water.leave(gone, caught);
}

void AdjectivesCompModel::init() {
    ThemeStreamModel::init();
    // At level 1 a fish comes every second, which fills the pond already.
    if (level > 1) after(moreFishFrom, [this] { sendMore(0); });
}

void AdjectivesCompModel::sendMore(int sent) {
    if (!moreAtStart || sent >= moreAtStart()) return;
    sendThing();
    after(moreFishEvery, [this, sent] { sendMore(sent + 1); });
}

void AdjectivesCompModel::bringWordFish() {
    // At level 1, where the catch was the last fish with a word, the stream brings the next at once itself.
    if (level == 1 && onStage().empty()) return;
    sendRealThing();
}

int AdjectivesCompView::moreFishAtStart() const {
    const Size screen = stage().size();
    const double wider = 768.0 * screen.width / screen.height - filledByTheStream;
    // The fast fish is soon gone from its place far on, and so counts for none: one more comes in its stead, so
    // that there is one to ask for as soon as play starts.
    const auto fast = std::ranges::count_if(water.things, [this](const auto& fish) { return isFast(fish->name); });
    return std::max(0, static_cast<int>(std::lround(wider / widerByAFish))) + static_cast<int>(fast);
}

AdjectivesCompController::AdjectivesCompController() {
    model->moreAtStart = [view = view.get()] { return view->moreFishAtStart(); };
    view->wantsWordFish = [model = model.get()] { model->bringWordFish(); };
    model->newThingToAdd.add(view.get(), &AdjectivesCompView::addNewFish);
    view->water.left.add(model.get(), &StreamModel::removeThing);
    model->reachable = [view = view.get()] { return view->inReach(); };
}

void AdjectivesCompController::startDisplayingItems() {
    model->newItem.add(view.get(), &AdjectivesCompView::updateNewItem);
    if (model->level > 1) model->setNewItem();
}

}  // namespace kz
