/*
 * Supplies what all nodes of the tree share: placement, bounds, masks, events, dragging, and the
 * frame around drawing and touch tests, while each kind adds its own box, paint and coverage.
 * Matrices compose from the object outwards along `container`, and points come back through
 * inverses, so the touch tests turn flat matrices away first. An event's route is collected by
 * lineage(), walked by deliver() and handed to listeners by notify().
 */
#include "runtime/display/DisplayObject.h"

#include <cmath>

#include "runtime/core/Runtime.h"
#include "runtime/display/Stage.h"

namespace kz {

// One entry for each pair of type and phase. Entries are held by pointer, so a signal returned by
// on() stays where it is when the list grows.
struct DisplayObject::Listeners {
    std::string type;
    bool capture = false;
    Signal<Event&> signal;
};

namespace {

struct InstanceCounter {
    std::uint64_t count = 0;
};

}  // namespace

DisplayObject::DisplayObject()
    : name("instance" + std::to_string(++Runtime::current().service<InstanceCounter>().count)) {}

DisplayObject::~DisplayObject() {
    // Gives back the use counted on the mask, which otherwise could never be touched again.
    setMask(nullptr);
    // Only an object whose constructor threw still has a parent.
    if (container) std::erase(container->childList, this);
}

void DisplayObject::setPosition(Point position) {
    x = position.x;
    y = position.y;
}

void DisplayObject::setOpacity(double opacity) {
    alpha = opacity;
    visible = opacity > 0;
}

void DisplayObject::setWidth(double width) {
    // Measured at scale 1 but with the rotation. The sign of the scale survives, so a mirrored
    // object stays mirrored: unrotated, 50 wide and at scaleX -2, a width of 25 gives -0.5. An
    // empty box leaves the scale alone.
    const double natural = boundsUnder(Matrix::placing({}, 1, 1, rotation)).width;
    if (natural > 0) scaleX = std::copysign(width / natural, scaleX);
}

void DisplayObject::setHeight(double height) {
    const double natural = boundsUnder(Matrix::placing({}, 1, 1, rotation)).height;
    if (natural > 0) scaleY = std::copysign(height / natural, scaleY);
}

Rect DisplayObject::boundsIn(const DisplayObject& space) const {
    return &space == this ? localBounds() : boundsUnder(stageMatrix().then(space.stageMatrix().inverted()));
}

Matrix DisplayObject::stageMatrix() const {
    return container ? matrix().then(container->stageMatrix()) : matrix();
}

Point DisplayObject::pointer() const {
    return globalToLocal(stage().pointerPosition());
}

bool DisplayObject::hitTestObject(const Ref<DisplayObject>& other) const {
    return stageBounds().intersects(other->stageBounds());
}

bool DisplayObject::drawsAt(Point global) const {
    const Matrix placed = stageMatrix();
    return isShown() && !placed.isFlat() && covers(placed.inverted().map(global));
}

void DisplayObject::setMask(const Ref<DisplayObject>& mask) {
    // The old mask is counted down before the assignment, which may drop the last reference to it.
    // Setting the same mask again leaves its count unchanged.
    if (maskObject) --maskObject->maskUses;
    maskObject = mask;
    if (maskObject) ++maskObject->maskUses;
}

// Maps the mask's space into this object's own. For siblings that goes through the parent's space:
// a mask at x 30 and an object at x 10, both unscaled, put the mask at 20. Needs a mask to be set.
Matrix DisplayObject::maskMatrix() const {
    // The near cases avoid the trip through stage space, whose rounding would make a still mask look changed.
    if (maskObject->container == this) return maskObject->matrix();
    if (!maskObject->container || maskObject->container == container) {
        return maskObject->matrix().then(matrix().inverted());
    }
    return maskObject->stageMatrix().then(stageMatrix().inverted());
}

void DisplayObject::removeFromParent() {
    if (container) container->removeChild(this);
}

bool DisplayObject::isShown() const {
    return onStage && visible && (!container || container->isShown());
}

std::string DisplayObject::path() const {
    // The stage's own name is left out: a ship in a level on the stage gives "level.ship".
    return container && container != &stage() ? container->path() + "." + name : name;
}

Signal<Event&>& DisplayObject::listenersOf(std::string_view type, bool capture) {
    for (const auto& entry : listeners) {
        if (entry->type == type && entry->capture == capture) return entry->signal;
    }
    auto& entry = *listeners.emplace_back(std::make_unique<Listeners>());
    entry.type = type;
    entry.capture = capture;
    return entry.signal;
}

void DisplayObject::off(const Owner* owner) {
    for (const auto& entry : listeners) entry->signal.remove(owner);
}

void DisplayObject::dispatchEvent(Event event) {
    // The route is fixed before any listener runs, so moving objects about during the event does
    // not change who receives it.
    deliver(event, lineage());
}

std::vector<Ref<DisplayObject>> DisplayObject::lineage() {
    std::vector<Ref<DisplayObject>> objects;
    for (DisplayObject* object = this; object; object = object->container) objects.emplace_back(object);
    return objects;
}

void DisplayObject::deliver(Event& event, const std::vector<Ref<DisplayObject>>& lineage) {
    event.target = lineage.front().get();
    // The route starts at the target and ends at the root. For a button in a panel on the stage,
    // capture listeners run on the stage, then the panel; the others run on the button and, if the
    // event bubbles, the panel and the stage. The target's own capture listeners are not called.
    for (std::size_t i = lineage.size() - 1; i > 0 && !event.stopped; --i) lineage[i]->notify(event, true);
    const std::size_t reach = event.bubbles ? lineage.size() : 1;
    for (std::size_t i = 0; i < reach && !event.stopped; ++i) lineage[i]->notify(event, false);
}

void DisplayObject::notify(Event& event, bool capture) {
    for (const auto& entry : listeners) {
        if (entry->capture != capture || entry->type != event.type) continue;
        event.currentTarget = this;
        // Returns at once: no second entry can match, and a listener may have added entries to the
        // list being walked.
        return Runtime::current().guarded([&] { entry->signal.dispatchUntil(event.stoppedAtOnce, event); });
    }
}

void DisplayObject::startDrag(Owner* owner, std::optional<Rect> limits) {
    stage().pointerTracker().startDrag(*this, *owner, limits);
}

void DisplayObject::stopDrag() {
    // Leaves a drag of another object running.
    if (isDragged()) stage().pointerTracker().stopDrag();
}

bool DisplayObject::isDragged() const {
    return stage().pointerTracker().dragged() == this;
}

void DisplayObject::render(Scene& scene, const Matrix& transform, double opacity) const {
    if (!maskObject && filters.empty() && !cacheAsBitmap) return renderContent(scene, transform, opacity);

    // The group carries the transform and opacity, so its content is drawn in local space at full
    // opacity, and the mask is mapped into that same space.
    SceneItem group{.matrix = transform,
                    .alpha = opacity,
                    .masked = static_cast<bool>(maskObject),
                    .filters = filters,
                    .cached = cacheAsBitmap};
    renderContent(group.items, {}, 1);
    if (maskObject) maskObject->renderContent(group.mask, maskMatrix(), 1);
    if (!group.items.empty()) scene.push_back(std::move(group));
}

DisplayObject::Hit DisplayObject::hitAt(Point local) {
    return {.art = touchable && covers(local)};
}

DisplayObject::Hit DisplayObject::hitFromParent(Point point) {
    const Matrix own = matrix();
    // An object serving as a mask takes no touches, even when it is in the tree.
    if (!visible || maskUses > 0 || own.isFlat()) return {};
    const Point local = own.inverted().map(point);
    if (maskObject && (maskMatrix().isFlat() || !maskObject->covers(maskMatrix().inverted().map(local)))) return {};
    return hitAt(local);
}

void DisplayObject::setOnStage(bool nowOnStage) {
    // The flag changes before listeners run, so they see the new state. Repeating the current
    // state sends nothing.
    if (std::exchange(onStage, nowOnStage) == nowOnStage || listeners.empty()) return;
    Event event{.type = nowOnStage ? Event::addedToStage : Event::removedFromStage, .target = this};
    notify(event, false);
}

}  // namespace kz
