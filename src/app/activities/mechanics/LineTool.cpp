#include "app/activities/mechanics/LineTool.h"

#include <algorithm>

#include "app/utils/ResolutionTools.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"

namespace kz {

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
        owner.tween(tool, rules.homeTime).moveTo(home);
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
    line.clear()
        .lineStyle(ResolutionTools::posX(rules.lineWidth), rules.lineColor)
        .moveTo(ResolutionTools::pos(rules.anchor))
        .lineTo(end);
}

}  // namespace kz
