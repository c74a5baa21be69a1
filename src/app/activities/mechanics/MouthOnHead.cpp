/*
 * Finds the character's shown head on every frame and moves the mouth to a fixed point on it.
 */
#include "app/activities/mechanics/MouthOnHead.h"

#include "app/utils/ResolutionTools.h"
#include "runtime/core/Runtime.h"

namespace kz {
namespace {

// Searches depth first; a hidden clip is skipped with all it holds, so a head inside a hidden pose
// is not found.
const DisplayObject* shownHead(const Sprite& within) {
    for (const auto& child : within.children()) {
        if (!child->visible) continue;
        if (child->name == "head") return child.get();
        if (const auto* inner = dynamic_cast<const Sprite*>(child.get())) {
            if (const DisplayObject* head = shownHead(*inner)) return head;
        }
    }
    return nullptr;
}

}  // namespace

MouthOnHead::MouthOnHead(Owner& owner, MovieClip& character, MovieClip& mouth, Point inHead)
    : character(character), mouth(mouth), inHead(inHead) {
    character.addChild(Ref<DisplayObject>(&mouth));
    place();
    Runtime::current().enterFrame.add(&owner, [this] { place(); });
}

void MouthOnHead::place() {
    const DisplayObject* head = shownHead(character);
    if (!head) return;
    // Goes through global space, so that each move, turn and scale between the head and the
    // character counts.
    const Point at = character.globalToLocal(head->localToGlobal(ResolutionTools::pos(inHead)));
    mouth.x = at.x;
    mouth.y = at.y;
}

}  // namespace kz
