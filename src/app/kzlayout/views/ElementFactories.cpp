// The methods of BaseLayoutView that make an element of the library and add it.

#include "app/kzlayout/extensions/elements/BoxVerticalCollapsibleElement.h"
#include "app/kzlayout/extensions/elements/CheckboxElement.h"
#include "app/kzlayout/extensions/elements/ClickableDOElement.h"
#include "app/kzlayout/extensions/elements/ExpandHeightElement.h"
#include "app/kzlayout/extensions/elements/VerticalSpacing.h"
#include "app/kzlayout/views/BaseLayoutView.h"

namespace kz {

// Builds each kind of element from plain arguments and hands it to `addElement`, which puts it at
// the end of the list. Methods that return the element do so even when the view is off the stage
// and has refused it, so a returned element is no proof that it was added.
Ref<TextPElement> BaseLayoutView::addText(const TextFormat& format, const std::string& html, TextPElement::Type type) {
    return addCustomElement(make<TextPElement>(format, html, type));
}

Ref<FormButtonElement> BaseLayoutView::addFormButton(FormButtonElement::State state, const std::string& label,
                                                     std::function<void()> onClick) {
    const auto button = make<FormButtonElement>(state, label);
    // An empty function is not connected, because calling one throws. The view is given as the
    // listener's owner.
    if (onClick) button->onClick.add(this, std::move(onClick));
    return addCustomElement(button);
}

Ref<InputTextElement> BaseLayoutView::addInput(InputText::Type type, const std::string& label,
                                               const std::optional<std::string>& placeholder) {
    // Without a placeholder the label serves as one. An empty string counts as a given placeholder
    // and is kept.
    return addCustomElement(make<InputTextElement>(type, label, placeholder.value_or(label)));
}

Ref<CheckboxElement> BaseLayoutView::addCheckbox(bool checked, const std::string& label) {
    return addCustomElement(make<CheckboxElement>(checked, label));
}

Ref<DisplayObjectElement> BaseLayoutView::addDisplayObject(const Ref<DisplayObject>& object) {
    return addCustomElement(make<DisplayObjectElement>(object));
}

Ref<ClickableDOElement> BaseLayoutView::addClickableDisplayObject(const Ref<DisplayObject>& object,
                                                                  int expandedClickArea) {
    return addCustomElement(make<ClickableDOElement>(object, expandedClickArea));
}

// Nothing is returned, so a caller that wants to move or remove the element later should make it
// and use `addCustomElement`.
void BaseLayoutView::addExpandable(double share) {
    addElement(make<ExpandHeightElement>(share));
}

// The height is a minimum: asking for 20 gives 20 where the element measures 12, and 30 where it
// measures 30.
void BaseLayoutView::addVSpacing(double height) {
    addElement(make<VerticalSpacing>(height));
}

// The box comes back without content. It is added first because its own view, like this one, takes
// elements only on the stage.
Ref<BoxVerticalGroupElement> BaseLayoutView::addBox() {
    return addCustomElement(make<BoxVerticalGroupElement>());
}

Ref<BoxVerticalCollapsibleElement> BaseLayoutView::addCollapsibleBox() {
    return addCustomElement(make<BoxVerticalCollapsibleElement>());
}

}  // namespace kz
