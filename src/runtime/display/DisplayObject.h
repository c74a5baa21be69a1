#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Scene.h"
#include "runtime/core/Signal.h"
#include "runtime/display/Event.h"

namespace kz {

class MovieClip;
class Sprite;

// A node of the display tree. Its fields are plain data: the next painted frame shows what they hold.
class DisplayObject : public Object {
public:
    DisplayObject();
    ~DisplayObject() override;

    std::string name;
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    // Degrees, clockwise.
    double rotation = 0;
    double alpha = 1;
    bool visible = true;
    // Whether this object can be the target of the pointer. Sprite::touchChildren decides for what is inside it.
    bool touchable = true;
    // Shows the hand cursor over this object and its children.
    bool handCursor = false;
    std::vector<Filter> filters;
    // Composes the object as one picture, which pays for many still children that move or fade together.
    bool cacheAsBitmap = false;
    // While its alpha is 0 it stays in the scene, unseen, so that a window's painter draws its pictures ahead, aside,
    // and the frame in which it first shows only copies them: for what is sure to show soon, in that very place and
    // size, and would take long to draw.
    bool drawnAhead = false;

    [[nodiscard]] Point position() const { return {x, y}; }
    void setPosition(Point position);
    void setScale(double scale) { scaleX = scaleY = scale; }
    // Sets alpha and lets visibility follow: 0 hides, anything else shows.
    void setOpacity(double opacity);

    // Width and height are those of the transformed bounds, hidden children included. Setting them scales.
    [[nodiscard]] virtual double width() const { return bounds().width; }
    [[nodiscard]] virtual double height() const { return bounds().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    // In the object's own space, in its parent's, in another object's, and on the stage.
    [[nodiscard]] Rect localBounds() const { return boundsUnder({}); }
    [[nodiscard]] Rect bounds() const { return boundsUnder(matrix()); }
    [[nodiscard]] Rect boundsIn(const DisplayObject& space) const;
    [[nodiscard]] Rect stageBounds() const { return boundsUnder(stageMatrix()); }

    [[nodiscard]] Matrix matrix() const { return sway.then(Matrix::placing({x, y}, scaleX, scaleY, rotation)); }
    [[nodiscard]] Matrix stageMatrix() const;
    [[nodiscard]] Point localToGlobal(Point local) const { return stageMatrix().map(local); }
    [[nodiscard]] Point globalToLocal(Point global) const { return stageMatrix().inverted().map(global); }
    // Where the pointer is, in this object's space.
    [[nodiscard]] Point pointer() const;

    // Both compare boxes on the stage, whatever is hidden.
    [[nodiscard]] bool hitTestObject(const Ref<DisplayObject>& other) const;
    [[nodiscard]] bool hitTestPoint(Point global) const { return stageBounds().contains(global); }
    // Whether what the object draws, or what it holds draws, is at a point of the stage: not its box, which leaves the
    // empty corners of an irregular shape out. A hidden object draws nothing.
    [[nodiscard]] bool drawsAt(Point global) const;

    // Only what lies under the mask's painted parts is shown and touched; the mask itself is not painted. A mask that
    // is not in the tree is placed in this object's parent's space.
    void setMask(const Ref<DisplayObject>& mask);
    [[nodiscard]] const Ref<DisplayObject>& mask() const { return maskObject; }

    [[nodiscard]] Sprite* parent() const { return container; }
    // Does nothing without a parent.
    void removeFromParent();
    [[nodiscard]] bool isOnStage() const { return onStage; }
    // On the stage, with neither itself nor an ancestor hidden.
    [[nodiscard]] bool isShown() const;
    // The names from the stage down to this object, joined by dots.
    [[nodiscard]] std::string path() const;

    // The listeners of an event type at this object or bubbling through it: on(Event::click).add(this, &View::play).
    Signal<Event&>& on(std::string_view type) { return listenersOf(type, false); }
    // The listeners of an event type on its way down to an object inside this one.
    Signal<Event&>& onCapture(std::string_view type) { return listenersOf(type, true); }
    // Removes every listener that this owner has on this object.
    void off(const Owner* owner);
    void dispatchEvent(Event event);
    void dispatchEvent(std::string type, bool bubbles = false) { dispatchEvent(Event{std::move(type), bubbles}); }

    // Follows the pointer from where it is held now, until stopDrag, another drag or the end of `owner`. `limits` bound
    // the object's position, in its parent's space.
    void startDrag(Owner* owner, std::optional<Rect> limits = std::nullopt);
    void stopDrag();
    [[nodiscard]] bool isDragged() const;

    // Adds this object to a scene with this transform in place of its own.
    void render(Scene& scene, const Matrix& transform, double opacity = 1) const;

protected:
    // What a kind of object supplies: its box under a transform, what it paints, and whether it covers a local point.
    [[nodiscard]] virtual Rect boundsUnder(const Matrix& transform) const = 0;
    virtual void renderContent(Scene& scene, const Matrix& transform, double opacity) const = 0;
    [[nodiscard]] virtual bool covers(Point local) const = 0;

    // What a touch at a point of the parent's space finds here. Pictures and shapes are `art`: they count as a part of
    // the sprite that holds them.
    struct Hit {
        DisplayObject* target = nullptr;
        bool art = false;
    };
    [[nodiscard]] virtual Hit hitAt(Point local);
    [[nodiscard]] Hit hitFromParent(Point point);

    virtual void setOnStage(bool nowOnStage);

private:
    friend class Sprite;
    friend class MovieClip;
    friend class Stage;
    struct Listeners;

    // Every frame walks the whole tree, where these are much cheaper than a dynamic_cast.
    virtual Sprite* asSprite() { return nullptr; }
    virtual MovieClip* asClip() { return nullptr; }

    Signal<Event&>& listenersOf(std::string_view type, bool capture);
    [[nodiscard]] std::vector<Ref<DisplayObject>> lineage();
    static void deliver(Event& event, const std::vector<Ref<DisplayObject>>& lineage);
    void notify(Event& event, bool capture);
    [[nodiscard]] Matrix maskMatrix() const;

    Sprite* container = nullptr;
    Ref<DisplayObject> maskObject;
    std::vector<std::unique_ptr<Listeners>> listeners;
    // What a stock motion adds, inside the object's own placement.
    Matrix sway;
    double swayAlpha = 1;
    int maskUses = 0;
    bool onStage = false;
};

}  // namespace kz
