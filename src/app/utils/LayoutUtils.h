#pragma once

#include "app/kzlayout/NativeText.h"

namespace kz::LayoutUtils {

// Gives the field the placeholder's width, and puts its top left corner half the placeholder's size from the
// placeholder's position.
inline void placeNativeTextOn(NativeText& nativeText, const DisplayObject& placeholder) {
    nativeText.setWidth(placeholder.width());
    nativeText.setPosition(placeholder.position() + Point{placeholder.width(), placeholder.height()} * 0.5);
}

// A field of a parent's form. The font size is in design units, the rest in the form's own.
inline Ref<NativeText> addFormField(Sprite& form, std::string name, Point place, double width, int fontSize = 20,
                                    int lines = 1) {
    auto input = form.add<NativeText>(lines);
    input->name = std::move(name);
    input->setFontFamily("Tahoma");
    input->setFontSize(fontSize);
    input->setPosition(place);
    input->setWidth(width);
    return input;
}

}  // namespace kz::LayoutUtils
