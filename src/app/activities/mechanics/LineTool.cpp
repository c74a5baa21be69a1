#include "app/activities/mechanics/LineTool.h"

#include <algorithm>
#include <utility>

#include "app/utils/ResolutionTools.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

namespace kz {
namespace {

// Whether the segment passes through the inside of the box, its edges and corners excepted.
bool crosses(Point from, Point to, const Rect& box) {
    constexpr double edge = 0.5;
    const Rect inside{box.x + edge, box.y + edge, box.width - 2 * edge, box.height - 2 * edge};
    if (inside.isEmpty()) return false;
    // The part of the segment between the box's sides, clipped one axis after the other.
    double enter = 0, leave = 1;
    const auto clip = [&](double start, double delta, double low, double high) {
        if (delta == 0) return start > low && start < high;
        double t0 = (low - start) / delta, t1 = (high - start) / delta;
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        return enter < leave;
    };
    return clip(from.x, to.x - from.x, inside.x, inside.right()) &&
           clip(from.y, to.y - from.y, inside.y, inside.bottom());
}

double lengthOf(const std::vector<Point>& path) {
    double length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += (path[i] - path[i - 1]).length();
    return length;
}

std::vector<Point> wayRound(Point from, Point to, const Rect& corners, const Rect& kept);

// The shortest way from one point to the other that keeps out of the box and passes under it, round one or both of
// its lower corners. From inside the box, or to it, the line goes straight.
std::vector<Point> wayUnder(Point from, Point to, const Rect& box) {
    if (box.isEmpty() || !crosses(from, to, box) || box.contains(from) || box.contains(to)) return {from, to};
    return wayRound(from, to, box, box);
}

// The shortest way round the lower corners of one box that keeps out of the other, which lies inside it; straight
// where there is none.
std::vector<Point> wayRound(Point from, Point to, const Rect& corners, const Rect& kept) {
    const Point left{corners.x, corners.bottom()}, right{corners.right(), corners.bottom()};
    std::vector<Point> best;
    for (std::vector<Point> way : {std::vector{from, left, to}, std::vector{from, right, to},
                                   std::vector{from, left, right, to}, std::vector{from, right, left, to}}) {
        bool clear = true;
        for (std::size_t i = 1; i < way.size(); ++i) clear = clear && !crosses(way[i - 1], way[i], kept);
        if (clear && (best.empty() || lengthOf(way) < lengthOf(best))) best = std::move(way);
    }
    if (best.empty()) return {from, to};
    return best;
}

// How far the line passes from the lower corners of what it keeps off, and the widest curve that it makes round them,
// in design units; the points drawn along each curve.
constexpr double cornerClear = 36, widestBend = 180;
constexpr int bendPoints = 16;

// The way with each corner turned in a curve, as a slack line hangs round a hull in the water, rather than in a kink:
// each curve as wide as its legs allow, and narrower only where it would cut into the box.
std::vector<Point> rounded(const std::vector<Point>& way, const Rect& box, double widest) {
    if (way.size() < 3) return way;
    std::vector<Point> path{way.front()};
    for (std::size_t i = 1; i + 1 < way.size(); ++i) {
        const Point corner = way[i];
        const Point in = corner - way[i - 1], out = way[i + 1] - corner;
        const double inLength = in.length(), outLength = out.length();
        if (inLength < 0.5 || outLength < 0.5) {
            path.push_back(corner);
            continue;
        }
        // A leg between two corners is shared by their curves; the first and last one belong to a single curve.
        const double inShare = i == 1 ? 0.9 : 0.5, outShare = i + 2 == way.size() ? 0.9 : 0.5;
        double radius = std::min({widest, inLength * inShare, outLength * outShare});
        std::vector<Point> bend;
        for (int tries = 0; tries < 10 && radius > 0.5 && bend.empty(); ++tries, radius *= 0.75) {
            const Point start = corner - in * (radius / inLength), end = corner + out * (radius / outLength);
            for (int step = 0; step <= bendPoints; ++step) {
                const double t = 1.0 * step / bendPoints;
                bend.push_back(start * ((1 - t) * (1 - t)) + corner * (2 * t * (1 - t)) + end * (t * t));
                if (step > 0 && crosses(bend[bend.size() - 2], bend.back(), box)) {
                    bend.clear();
                    break;
                }
            }
        }
        if (bend.empty()) bend = {corner};
        path.insert(path.end(), bend.begin(), bend.end());
    }
    path.push_back(way.back());
    return path;
}

}  // namespace

LineTool::LineTool(Owner& owner, Dragger& drag, DisplayObject& tool, Shape& line, const LineToolRules& rules)
    : tool(tool), owner(owner), drag(drag), line(line), rules(rules) {
    tool.handCursor = true;
    tool.on(Event::pointerDown).add(&owner, [this] { grab(); });
    // After the frame's tweens, which take the tool home.
    Runtime::current().exitFrame.add(&owner, [this] { drawLine(); });
    line.touchable = false;
    drawLine();
}

void LineTool::offer(const Ref<DisplayObject>& thing) {
    if (std::ranges::find(things, thing) == things.end()) things.push_back(thing);
}

void LineTool::withdraw(const Ref<DisplayObject>& thing) {
    if (mark == thing) remark(nullptr);
    std::erase(things, thing);
}

void LineTool::grab() {
    if (isHeld()) return;
    killTweens(tool);
    drag.begin(tool, {.moved = [this] { follow(); },
                      .dropped = [this] { letGo(true); },
                      // A pause takes the tool out of the child's hand: that is no catch.
                      .cancelled = [this] { letGo(false); },
                      .returns = false});
    // What lies under the finger is what the tool is over.
    if (auto* sprite = dynamic_cast<Sprite*>(tool.get())) sprite->touchChildren = false;
    tool->touchable = false;
    if (grabbed) grabbed();
}

void LineTool::follow() {
    if (!isHeld()) return;
    const Point finger = stage().pointerPosition();
    Ref<DisplayObject> under;
    // The topmost first.
    for (auto thing = things.rbegin(); thing != things.rend(); ++thing) {
        if ((*thing)->isShown() && (*thing)->hitTestPoint(finger)) {
            under = *thing;
            break;
        }
    }
    remark(under);
}

void LineTool::remark(const Ref<DisplayObject>& thing) {
    if (thing == mark) return;
    if (const auto old = std::exchange(mark, thing); old && markChanged) markChanged(*old, false);
    if (mark && markChanged) markChanged(*mark, true);
}

void LineTool::letGo(bool judge) {
    tool->touchable = true;
    if (auto* sprite = dynamic_cast<Sprite*>(tool.get())) sprite->touchChildren = true;
    const Ref<DisplayObject> over = mark;
    remark(nullptr);
    const Point home = ResolutionTools::pos(rules.home);
    if (rules.homeTime > 0s) {
        // Along each leg of the way round what the line keeps off, for its share of the time.
        const std::vector<Point> way = wayHome(home);
        const double length = std::max(lengthOf(way), 1.0);
        const auto share = [&](std::size_t leg) {
            return Seconds(rules.homeTime.count() * (way[leg] - way[leg - 1]).length() / length);
        };
        Tween leg = owner.tween(tool, share(1)).moveTo(way[1]);
        if (way.size() > 2) leg.ease(Ease::quadIn);
        for (std::size_t i = 2; i < way.size(); ++i) {
            leg = leg.next(share(i)).moveTo(way[i]);
            leg.ease(i + 1 == way.size() ? Ease::quadOut : Ease::linear);
        }
    } else {
        tool->setPosition(home);
    }
    // A thing can leave the scene without being withdrawn.
    const bool there = over && over->isOnStage() && std::ranges::find(things, over) != things.end();
    if (there && judge && judging) {
        if (caught) caught(*over, wanted && wanted(*over));
    }
    if (released) released();
}

Rect LineTool::keepOffBox() const {
    const Point keepOffAt = ResolutionTools::pos(rules.keepOff.topLeft());
    const Point keepOffEnd = ResolutionTools::pos(Point{rules.keepOff.right(), rules.keepOff.bottom()});
    return {keepOffAt.x, keepOffAt.y, keepOffEnd.x - keepOffAt.x, keepOffEnd.y - keepOffAt.y};
}

std::vector<Point> LineTool::wayHome(Point home) const {
    // The tool comes home by the way its line's end takes: where that would pass through what the line keeps off, or
    // starts under it, down below it first, across to its side nearer home, a little way off it, and up from there,
    // as a line is reeled in round a hull rather than through it.
    const Point from = tool->position();
    const Rect box = keepOffBox();
    if (box.isEmpty()) return {from, home};
    const Point tie = tiePoint() - from;
    const double clear = ResolutionTools::posY(cornerClear);
    const Rect around{box.x - clear, box.y, box.width + 2 * clear, box.height + clear};
    const Point tieFrom = from + tie, tieHome = home + tie;
    if (around.contains(tieHome) || (!around.contains(tieFrom) && !crosses(tieFrom, tieHome, around))) {
        return {from, home};
    }
    const double side = tieHome.x < box.center().x ? around.x : around.right();
    const double below = std::max(tieFrom.y, around.bottom());
    std::vector<Point> way{from};
    if (below > tieFrom.y + 0.5) way.push_back(Point{tieFrom.x, below} - tie);
    way.push_back(Point{side, below} - tie);
    way.push_back(home);
    return way;
}

Point LineTool::tiePoint() const {
    const Point tie = ResolutionTools::pos(rules.tie);
    const DisplayObject* parent = tool->parent();
    if (!parent) return tool->position() + tie;
    return parent->globalToLocal(tool->localToGlobal(tie));
}

void LineTool::drawLine() {
    const Point end = tiePoint();
    if (end == drawnTo) return;
    drawnTo = end;
    const Rect keepOff = keepOffBox();
    // Round the box's lower corners a little way off them, so that the curves there stay clear of it.
    const Point anchor = ResolutionTools::pos(rules.anchor);
    const double clear = ResolutionTools::posY(cornerClear);
    Rect roundedOff{keepOff.x - clear, keepOff.y, keepOff.width + 2 * clear, keepOff.height + clear};
    if (keepOff.isEmpty() || roundedOff.contains(anchor)) roundedOff = keepOff;
    std::vector<Point> way = wayUnder(anchor, end, roundedOff);
    // A tool in that margin, beside the box, still takes its line round the box rather than through it: round the
    // corners of the margin where it can, so that the line curves there too, else round those of the box.
    if (way.size() == 2 && crosses(anchor, end, keepOff)) {
        way = wayRound(anchor, end, roundedOff, keepOff);
        if (way.size() == 2) way = wayUnder(anchor, end, keepOff);
    }
    drawn = rounded(way, keepOff, ResolutionTools::posY(widestBend));
    line.clear().lineStyle(ResolutionTools::posX(rules.lineWidth), rules.lineColor).moveTo(drawn.front());
    for (std::size_t i = 1; i < drawn.size(); ++i) line.lineTo(drawn[i]);
}

}  // namespace kz
