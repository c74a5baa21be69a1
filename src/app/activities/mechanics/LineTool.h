#pragma once

#include <vector>

#include "runtime/display/Shape.h"
#include "runtime/input/Dragger.h"

namespace kz {

// What sets one theme's line tool apart. Points are in design units of the tool's parent.
struct LineToolRules {
    // Where the line is tied, and where the tool goes back to after each release.
    Point anchor;
    Point home;
    // Where the line is tied on the tool, in design units of the tool's own space: the eye of a hook above its bend.
    Point tie;
    // The way back; without one the tool jumps home.
    Seconds homeTime = 0s;
    double lineWidth = 2;
    Color lineColor = 0x000000;
    // What the line must never cross, such as a boat and the one fishing from it: where the straight way would, the
    // line curves round under its lower corners, as a slack line hangs round a hull. Empty, the line is always
    // straight.
    Rect keepOff{};
};

// A tool on a line from an anchor, a hook or a net, which the child drags over a thing and lets go to catch it. While
// it is held, the thing under the finger is marked; the release judges the marked thing, if any, and never one that has
// left the scene since. The line follows the tool on every frame that it moves, once the tool has moved in that frame,
// so that it never trails behind the tool on its way home.
class LineTool {
public:
    // Drags and listens as `owner`, which ends them. The line is drawn in `line`, in the same space as the tool.
    LineTool(Owner& owner, Dragger& drag, DisplayObject& tool, Shape& line, const LineToolRules& rules);

    // What can be caught now. Taking a marked thing away unmarks it.
    void offer(const Ref<DisplayObject>& thing);
    void withdraw(const Ref<DisplayObject>& thing);
    [[nodiscard]] const std::vector<Ref<DisplayObject>>& catchable() const { return things; }
    [[nodiscard]] const Ref<DisplayObject>& marked() const { return mark; }
    [[nodiscard]] bool isHeld() const { return drag.carried() == tool; }
    // The points of the line as drawn, from the anchor to the tool, in the line's space.
    [[nodiscard]] const std::vector<Point>& path() const { return drawn; }

    // Whether catching the thing now is a good answer.
    std::function<bool(const DisplayObject&)> wanted;
    // Releases judge only while this is set: between the countdown and the end of play.
    bool judging = false;
    // The tool is taken; a thing is marked or unmarked; a release over a marked thing is judged.
    std::function<void()> grabbed;
    std::function<void(DisplayObject&, bool marked)> markChanged;
    std::function<void(DisplayObject&, bool good)> caught;
    // After every release, whether or not it caught.
    std::function<void()> released;

    const Ref<DisplayObject> tool;

private:
    void grab();
    void follow();
    void remark(const Ref<DisplayObject>& thing);
    void letGo(bool judge);
    void drawLine();
    [[nodiscard]] Point tiePoint() const;
    // What the line keeps off, in its space.
    [[nodiscard]] Rect keepOffBox() const;
    // The points that the tool passes on its way home, from where it is.
    [[nodiscard]] std::vector<Point> wayHome(Point home) const;

    Owner& owner;
    Dragger& drag;
    Shape& line;
    LineToolRules rules;
    std::vector<Ref<DisplayObject>> things;
    Ref<DisplayObject> mark;
    Point drawnTo{-1, -1};
    std::vector<Point> drawn;
};

// A game played with a line tool, as a whole.
class LineToolGame {
public:
    virtual ~LineToolGame() = default;
    [[nodiscard]] virtual const LineTool& lineTool() const = 0;
};

}  // namespace kz
