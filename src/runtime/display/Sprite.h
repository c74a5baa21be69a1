#pragma once

#include "runtime/display/DisplayObject.h"

namespace kz {

class MovieClip;
class TextField;

// A display object that holds others, painted bottom first.
class Sprite : public DisplayObject {
public:
    ~Sprite() override;

    // When false, a touch on anything inside has this sprite as its target, or passes through if it is not touchable.
    bool touchChildren = true;
    // Lets touches through this sprite and all that it holds, or takes them again.
    void setTouchEnabled(bool enabled) { touchable = touchChildren = enabled; }

    // On top. A child of another sprite moves here and keeps its local coordinates; a child of this one is raised.
    void addChild(const Ref<DisplayObject>& child) { addChildAt(child, numChildren()); }
    // The index is held within the children there are.
    void addChildAt(const Ref<DisplayObject>& child, int index);
    // Creates a child on top: auto layer = add<Sprite>();
    template <class T, class... Arguments>
    Ref<T> add(Arguments&&... arguments) {
        auto child = make<T>(std::forward<Arguments>(arguments)...);
        addChild(child);
        return child;
    }
    // Does nothing for an empty reference or an object that is not a child.
    void removeChild(const Ref<DisplayObject>& child);
    void removeChildren();

    [[nodiscard]] int numChildren() const { return static_cast<int>(childList.size()); }
    // A copy, so that the tree can be changed while going through it.
    [[nodiscard]] std::vector<Ref<DisplayObject>> children() const { return childList; }
    [[nodiscard]] DisplayObject& childAt(int index) const;
    // -1 for an object that is not a child.
    [[nodiscard]] int indexOf(const Ref<DisplayObject>& child) const;
    // Whether the object is this sprite or anywhere inside it.
    [[nodiscard]] bool contains(const Ref<DisplayObject>& object) const;

    // Looks up a name, or a path of names such as "kivo.base". Null when there is no such T.
    template <class T = DisplayObject>
    [[nodiscard]] T* find(std::string_view path) const {
        return dynamic_cast<T*>(lookUp(path));
    }
    // The same, but a missing child throws an error that names it.
    template <class T>
    [[nodiscard]] T& get(std::string_view path) const {
        T* found = find<T>(path);
        if (!found) throwMissing(path);
        return *found;
    }
    // Every named child of a library clip is a clip or a text field.
    [[nodiscard]] MovieClip& child(std::string_view path) const;
    [[nodiscard]] TextField& textField(std::string_view path) const;

protected:
    [[nodiscard]] Rect boundsUnder(const Matrix& transform) const override;
    void renderContent(Scene& scene, const Matrix& transform, double opacity) const override;
    [[nodiscard]] bool covers(Point local) const override;
    [[nodiscard]] Hit hitAt(Point local) override;
    void setOnStage(bool nowOnStage) override;

private:
    friend class DisplayObject;
    friend class MovieClip;

    Sprite* asSprite() final { return this; }
    [[nodiscard]] DisplayObject* lookUp(std::string_view path) const;
    [[noreturn]] void throwMissing(std::string_view path) const;

    std::vector<Ref<DisplayObject>> childList;
};

}  // namespace kz
