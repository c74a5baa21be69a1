/*
 * Keeps an ordered list of children and passes painting, bounds, touches and stage changes down to
 * them. The list owns the children, while each child has only a plain pointer back to its
 * container, so the two must change together. They are brought into step before a child is told
 * that it entered or left the stage, because listeners may then change the tree again.
 */
#include "runtime/display/Sprite.h"

#include <algorithm>

#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace kz {

Sprite::~Sprite() {
    // A child may outlive its sprite through another reference, and must not point back to it.
    for (const auto& child : childList) child->container = nullptr;
}

void Sprite::addChildAt(const Ref<DisplayObject>& child, int index) {
    // The argument may be a reference to an entry of a child list, which the erasing below would
    // change or destroy.
    const Ref<DisplayObject> added = *child;
    // The walk starts at this sprite, so adding a sprite to itself throws as well.
    for (const Sprite* ancestor = this; ancestor; ancestor = ancestor->container) {
        if (added == ancestor) throw std::logic_error("Cannot add " + added->name + " inside itself");
    }
    if (added->container == this) {
        std::erase(childList, added);
    } else {
        // A listener of the removal may give it yet another parent.
        while (added->container) added->removeFromParent();
    }
    // The index counts the list without the child. Raising A in A, B, C asks for 3, which is held
    // to 2 once A is out, and gives B, C, A.
    childList.insert(childList.begin() + std::clamp(index, 0, numChildren()), added);
    added->container = this;
    added->setOnStage(onStage);
}

void Sprite::removeChild(const Ref<DisplayObject>& child) {
    if (!child || child->container != this) return;
    const Ref<DisplayObject> removed = *child;
    std::erase(childList, removed);
    removed->container = nullptr;
    removed->setOnStage(false);
}

void Sprite::removeChildren() {
    // Walks a copy, and removeChild skips a child that a listener has moved elsewhere meanwhile.
    for (const auto& child : children()) removeChild(child);
}

DisplayObject& Sprite::childAt(int index) const {
    if (index < 0 || index >= numChildren()) throwMissing("number " + std::to_string(index));
    return *childList[index];
}

int Sprite::indexOf(const Ref<DisplayObject>& child) const {
    const auto found = std::find(childList.begin(), childList.end(), child);
    return found == childList.end() ? -1 : static_cast<int>(found - childList.begin());
}

bool Sprite::contains(const Ref<DisplayObject>& object) const {
    const DisplayObject* ancestor = object.get();
    while (ancestor && ancestor != this) ancestor = ancestor->container;
    return ancestor != nullptr;
}

DisplayObject* Sprite::lookUp(std::string_view path) const {
    for (const auto& child : childList) {
        // The whole path is tried as one name first, so a name with a dot in it is found.
        // Otherwise "kivo.base" looks for "base" inside the sprite "kivo". Among equal names the
        // lowest child wins.
        if (child->name == path) return child.get();
    }
    const auto dot = path.find('.');
    const Sprite* holder = dot == std::string_view::npos ? nullptr : find<Sprite>(path.substr(0, dot));
    return holder ? holder->lookUp(path.substr(dot + 1)) : nullptr;
}

MovieClip& Sprite::child(std::string_view path) const {
    return get<MovieClip>(path);
}

TextField& Sprite::textField(std::string_view path) const {
    return get<TextField>(path);
}

void Sprite::throwMissing(std::string_view path) const {
    const auto* clip = dynamic_cast<const MovieClip*>(this);
    throw std::runtime_error("Child " + std::string(path) +
                             (lookUp(path) ? " is of another kind in " : " not found in ") +
                             (clip ? clip->clipName() : className()) + " at " + this->path());
}

Rect Sprite::boundsUnder(const Matrix& transform) const {
    // A sprite without children has a box of no size at its origin. Invisible children count
    // towards the bounds.
    Rect box{transform.tx, transform.ty, 0, 0};
    for (const auto& child : childList) box = box.united(child->boundsUnder(child->matrix().then(transform)));
    return box;
}

void Sprite::renderContent(Scene& scene, const Matrix& transform, double opacity) const {
    for (const auto& child : childList) {
        // A child in use as a mask is not painted itself. One with no alpha is skipped unless it
        // is drawnAhead.
        if (!child->visible || (!(child->alpha > 0) && !child->drawnAhead) || child->maskUses > 0) continue;
        const Matrix placed = child->matrix().then(transform);
        if (!placed.isFlat()) child->render(scene, placed, opacity * std::min(child->alpha, 1.0) * child->swayAlpha);
    }
}

bool Sprite::covers(Point local) const {
    return std::ranges::any_of(childList, [&](const auto& child) {
        const Matrix placed = child->matrix();
        // A flat matrix has no inverse to map the point with, so it is ruled out first. Alpha is
        // not asked, so a transparent child still covers.
        return child->visible && child->maskUses == 0 && !placed.isFlat() &&
               child->covers(placed.inverted().map(local));
    });
}

DisplayObject::Hit Sprite::hitAt(Point local) {
    if (!touchChildren) return {.target = touchable && covers(local) ? this : nullptr};
    for (auto child = childList.rbegin(); child != childList.rend(); ++child) {
        const Hit hit = (*child)->hitFromParent(local);
        if (hit.target) return hit;
        // Art that takes no touches itself, such as a shape, makes this sprite the target. If this
        // sprite is not touchable either, the search goes on to the children beneath.
        if (hit.art && touchable) return {.target = this};
    }
    return {};
}

void Sprite::setOnStage(bool nowOnStage) {
    if (onStage == nowOnStage) return;
    DisplayObject::setOnStage(nowOnStage);
    // Listeners may have moved things meanwhile, so each child follows this sprite as it is now.
    for (const auto& child : children()) {
        if (child->container == this) child->setOnStage(onStage);
    }
}

}  // namespace kz
