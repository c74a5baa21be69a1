#pragma once

#include "app/kzlayout/core/elements/DisplayElement.h"
#include "runtime/text/TextField.h"

namespace kz {

// A paragraph of marked-up text, centred until told otherwise. Its links report through its view's `onLinkClicked`.
class TextPElement : public DisplayElement {
public:
    // A header is shown in capitals.
    enum Type { TEXT_ELEMENT_TYPE_NORMAL, TEXT_ELEMENT_TYPE_HEADER };

    TextPElement(TextFormat format, const std::string& html, Type type = TEXT_ELEMENT_TYPE_NORMAL);

    // A silent change does not lay the view out again.
    void setText(const std::string& html, bool silent = false);
    // The icon stands at the first character.
    void addStartIcon(const Ref<DisplayObject>& icon);
    [[nodiscard]] TextField& textField() const { return *field; }

    void reflow() override;
    void measure() override;
    void postreflow() override;
    void dispose() override;
    void onAddedToView() override;
    void onRemovedFromView() override;

protected:
    void onAlignmentUpdated() override;

private:
    Type type;
    Ref<TextField> field;
    Ref<DisplayObject> startIcon;
};

}  // namespace kz
