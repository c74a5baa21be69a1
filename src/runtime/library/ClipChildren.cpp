/*
 * Turns the placements of a clip definition into display objects and moves them along their
 * keyframes. createClipChild() builds the content by its kind, applies the placement's settings
 * and then the pose for the frame. animateClipChild() later compares the poses of two frames and
 * writes only the differences. Both take their poses from poseAt().
 */
#include "runtime/library/ClipChildren.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/library/Library.h"
#include "runtime/text/TextField.h"

namespace kz {
namespace {

// Pairs each pose value with the display object's field for it. Blending, first placement and
// animation all loop over this table, so a value missing here would be neither blended nor
// applied.
constexpr std::pair<double Pose::*, double DisplayObject::*> posedFields[] = {
    {&Pose::x, &DisplayObject::x},
    {&Pose::y, &DisplayObject::y},
    {&Pose::scaleX, &DisplayObject::scaleX},
    {&Pose::scaleY, &DisplayObject::scaleY},
    {&Pose::rotation, &DisplayObject::rotation},
    {&Pose::alpha, &DisplayObject::alpha},
};

struct ContentBuilder {
    const Library& library;
    bool named;

    Ref<DisplayObject> operator()(const ClipContent& content) const {
        auto clip = library.createClip(content.clip);
        if (!content.label.empty()) clip->gotoAndStop(content.label);
        return clip;
    }

    Ref<DisplayObject> operator()(const DrawingContent& content) const {
        const VisualPtr visual = library.visual(content.drawing);
        const Rect natural = visual->bounds();
        // The drawing is scaled from its natural size to the box, separately in each direction:
        // one that is 100 wide in a box 50 wide gets a horizontal scale of 0.5.
        const Rect& box = content.box;
        return touchableIfNamed(make<Bitmap>(
            visual, Matrix::placing(box.topLeft(), box.width / natural.width, box.height / natural.height, 0)));
    }

    Ref<DisplayObject> operator()(const BoxContent& content) const {
        auto shape = make<Shape>();
        shape->beginFill(content.color, content.alpha);
        content.ellipse ? shape->drawEllipse(content.box) : shape->drawRoundRect(content.box, content.radius);
        return touchableIfNamed(shape);
    }

    Ref<DisplayObject> operator()(const TextContent& content) const {
        auto field = make<TextField>(content.format);
        field->setSize(content.width, content.height);
        field->setWordWrap(content.wrap);
        field->setCenterVertically(content.centerVertically);
        field->setShrinkToFit(content.shrinkToFit);
        field->setOutline(content.outlineWidth, content.outlineColor);
        field->setText(content.text);
        return field;
    }

    // Code listens to named art and puts things into it, which takes a clip.
    [[nodiscard]] Ref<DisplayObject> touchableIfNamed(const Ref<DisplayObject>& art) const {
        if (!named) return art;
        auto clip = make<MovieClip>();
        clip->addChild(art);
        return clip;
    }
};

}  // namespace

// Relies on keys sorted by frame. `next` is the first key after the frame, so of several keys on
// the same frame the last one counts. No keys at all give the default pose.
Pose poseAt(const std::vector<Keyframe>& keys, int frame) {
    if (keys.empty()) return {};
    const auto next = std::ranges::find_if(keys, [&](const Keyframe& key) { return key.frame > frame; });
    if (next == keys.begin()) return next->pose;
    const Keyframe& last = *(next - 1);
    if (next == keys.end()) return last.pose;

    // The later key's ease shapes the way to it. Between linear keys at frames 1 and 11, frame 6
    // gives 5 / 10, so x from 0 to 100 becomes 50. The divisor cannot be zero, since last.frame <=
    // frame < next->frame. Multiplying by 1.0 keeps the division and the subtraction out of
    // integers.
    const double amount = eased(next->ease, (1.0 * frame - last.frame) / (1.0 * next->frame - last.frame));
    Pose pose;
    for (const auto& field : posedFields) {
        pose.*field.first = std::lerp(last.pose.*field.first, next->pose.*field.first, amount);
    }
    return pose;
}

Ref<DisplayObject> createClipChild(const Library& library, const Placement& placement, int frame) {
    auto child = std::visit(ContentBuilder{library, !placement.name.empty()}, placement.content);
    if (!placement.name.empty()) child->name = placement.name;
    child->visible = placement.visible;
    child->filters = placement.filters;
    if (!placement.touchable) {
        child->touchable = false;
        // A sprite has a separate switch for its children, so both are turned off. Other kinds of
        // object have only the first.
        if (const auto sprite = child.as<Sprite>()) sprite->touchChildren = false;
    }
    const Pose pose = poseAt(placement.keys, frame);
    for (const auto& [posed, field] : posedFields) (*child).*field = pose.*posed;
    return child;
}

void animateClipChild(DisplayObject& child, const Placement& placement, int fromFrame, int toFrame) {
    if (placement.keys.size() < 2) return;
    const Pose before = poseAt(placement.keys, fromFrame);
    const Pose after = poseAt(placement.keys, toFrame);
    for (const auto& [posed, field] : posedFields) {
        // Compares the two poses with each other, not with the child's present value. If x goes
        // from 10 to 20, the child gets 20 even if code had moved it. An exact comparison works
        // because std::lerp returns the very value when both ends are equal.
        if (before.*posed != after.*posed) child.*field = after.*posed;
    }
}

}  // namespace kz
