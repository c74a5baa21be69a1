/*
 * Runs one drag at a time, from begin until the pointer is released or the drag is cancelled. Both
 * ends go through letGo, which clears the state before the rules' last callback runs, so that
 * callback may begin another drag.
 */
#include "runtime/input/Dragger.h"

#include "runtime/core/Runtime.h"
#include "runtime/display/Stage.h"

namespace kz {

void Dragger::begin(const Ref<DisplayObject>& thing, Rules newRules) {
    cancel();
    // The cancelled callback of the drag before may have closed this owner.
    if (isClosed()) return;
    held = last = thing;
    home = thing->position();
    rules = std::move(newRules);
    thing->startDrag(this, rules.limits);
    if (rules.moved) Runtime::current().enterFrame.add(this, rules.moved);
    stage().on(Event::pointerUp).add(this, [this] {
        // Called through a copy, because moved may cancel the drag and so clear the rules while it
        // runs. In that case nothing is dropped.
        if (const auto moved = rules.moved) moved();
        if (!held) return;
        if (const Rules ended = letGo(); ended.dropped) ended.dropped();
    });
    began.dispatch();
}

void Dragger::cancel() {
    if (!held) return;
    const Rules ended = letGo();
    if (ended.returns) putBack();
    if (ended.cancelled) ended.cancelled();
}

void Dragger::putBack() const {
    if (last) last->setPosition(home);
}

Dragger::Rules Dragger::letGo() {
    cancelAll();
    held = nullptr;
    return std::exchange(rules, {});
}

}  // namespace kz
