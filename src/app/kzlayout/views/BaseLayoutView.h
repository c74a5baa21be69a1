#pragma once

#include "app/kzlayout/core/layouts/VerticalLayout.h"
#include "app/kzlayout/extensions/elements/FormButtonElement.h"
#include "app/kzlayout/extensions/elements/InputTextElement.h"
#include "app/kzlayout/extensions/elements/TextPElement.h"

namespace kz {

class BoxVerticalCollapsibleElement;
class BoxVerticalGroupElement;
class CheckboxElement;
class ClickableDOElement;

// A list of elements in a rectangle, laid out once on the frame after anything has changed. It serves one stay on the
// stage: before that it refuses elements, and after it only ForceRebuild and fullViewReflow still work.
class BaseLayoutView : public Sprite {
public:
    BaseLayoutView();

    [[nodiscard]] VerticalLayout& verticalLayout() const { return *layout; }
    [[nodiscard]] const std::vector<Ref<DisplayElement>>& elements() const { return elementList; }

    template <class Element>
    Ref<Element> addCustomElement(const Ref<Element>& element) {
        addElement(element);
        return element;
    }
    Ref<TextPElement> addText(const TextFormat& format, const std::string& html,
                              TextPElement::Type type = TextPElement::TEXT_ELEMENT_TYPE_NORMAL);
    Ref<FormButtonElement> addFormButton(FormButtonElement::State state, const std::string& label,
                                         std::function<void()> onClick = {});
    Ref<InputTextElement> addInput(InputText::Type type, const std::string& label,
                                   const std::optional<std::string>& placeholder = {});
    Ref<CheckboxElement> addCheckbox(bool checked, const std::string& label);
    Ref<DisplayObjectElement> addDisplayObject(const Ref<DisplayObject>& object);
    Ref<ClickableDOElement> addClickableDisplayObject(const Ref<DisplayObject>& object, int expandedClickArea = 0);
    void addExpandable(double share = 1);
    void addVSpacing(double height);
    // Fill a box's view after adding it.
    Ref<BoxVerticalGroupElement> addBox();
    Ref<BoxVerticalCollapsibleElement> addCollapsibleBox();

    // These do nothing for an element that is not in the list.
    void setFirst(const Ref<DisplayElement>& element);
    void setLast(const Ref<DisplayElement>& element);
    void removeElement(const Ref<DisplayElement>& element);

    // Asks the elements in turn, up to the first that refuses.
    [[nodiscard]] bool canTrySubmitForm() const;
    virtual void focusToElement(const DisplayElement&) {}

    // In the space of the view's parent.
    void setViewRect(const Rect& rect, bool markForRebuild = true);
    void setCutouts(const Borders& insets) { cutouts = insets; }
    [[nodiscard]] Rect getViewRect(bool withCutouts) const;
    [[nodiscard]] Rect getContentRect(bool withCutouts) const;

    void MarkForRebuild() { markedForRebuild = true; }
    // No deferred pass runs between these two.
    void startLayout();
    virtual void endLayout();
    // A pass now: on the view rectangle, or on the box of the last pass.
    void ForceRebuild();
    void fullViewReflow();

    void dispose();

    bool drawDebug = false;
    // After every pass.
    Signal<> onRebuild;
    // With the name after "event:", in lower case.
    Signal<std::string> onLinkClicked;
    Signal<DisplayElement&> onElementAdded;
    Signal<> onFormStatusChange;

protected:
    virtual void onAddedToStage();
    virtual void onRemovedFromStage();
    virtual void onFrame();

    // What lasts for the stay on the stage.
    Owner stay;

private:
    void addElement(const Ref<DisplayElement>& element);

    Ref<VerticalLayout> layout;
    std::vector<Ref<DisplayElement>> elementList;
    Rect viewRect;
    Borders cutouts;
    bool markedForRebuild = true;
    bool isAddedToStage = false;
    bool isBuilding = false;
};

}  // namespace kz
