#include "app/kzlayout/extensions/elements/TextPElement.h"

#include "app/kzlayout/styles.h"
#include "app/kzlayout/views/BaseLayoutView.h"
#include "runtime/core/Text.h"

namespace kz {

TextPElement::TextPElement(TextFormat format, const std::string& html, Type type)
    : type(type), field(styles::getTextFieldFromPool()) {
    format.align = TextAlign::center;
    field->setFormat(std::move(format));
    field->setWordWrap(true);
    field->setCenterVertically(true);
    // Until the first pass has given it a width.
    field->visible = false;
    addChild(field);
    setText(html, true);
}

void TextPElement::setText(const std::string& html, bool silent) {
    const bool hasLink = Text::contains(Text::lower(html), "<a");
    setTouchEnabled(hasLink);
    handCursor = hasLink;
    std::string shown = html;
    if (type == TEXT_ELEMENT_TYPE_HEADER) shown = Text::replaceAll(Text::upper(html), "EVENT:", "event:");
    field->setHtmlText(styles::htmlTextUnderlineLinks(shown));
    if (!silent) dispatchChangeEvent();
}

void TextPElement::addStartIcon(const Ref<DisplayObject>& icon) {
    removeChild(std::exchange(startIcon, icon));
    addChild(icon);
    dispatchChangeEvent();
}

void TextPElement::onAlignmentUpdated() {
    constexpr std::array alignments{TextAlign::left, TextAlign::center, TextAlign::right};
    TextFormat format = field->format();
    format.align = alignments[hAlign()];
    field->setFormat(std::move(format));
    dispatchChangeEvent();
}

void TextPElement::reflow() {
    field->visible = true;
    field->setPosition(innerSize.topLeft());
    field->setWidth(innerSize.width);
    field->setHeight(field->text().empty() ? 0 : field->textHeight() + field->format().size);
}

void TextPElement::measure() {
    measuredSize = {field->x, field->y, innerSize.width, field->height() + padding.bottom()};
}

void TextPElement::postreflow() {
    if (!startIcon || field->text().empty()) return;
    startIcon->setPosition({field->x + std::abs(field->charBoundaries(0).x), innerSize.y + startIcon->height()});
}

void TextPElement::onAddedToView() {
    field->linkClicked.add(this,
                           [this](const std::string& link) { parentView->onLinkClicked.dispatch(Text::lower(link)); });
    dispatchChangeEvent();
}

void TextPElement::onRemovedFromView() {
    field->linkClicked.remove(this);
}

void TextPElement::dispose() {
    DisplayElement::dispose();
    styles::releaseTextField(std::exchange(field, nullptr));
}

}  // namespace kz
