#pragma once

#include "app/kzlayout/NativeText.h"

namespace kz::LayoutUtils {

// Gives the field the placeholder's width, and puts its top left corner half the placeholder's size from the
// placeholder's position.
inline void placeNativeTextOn(NativeText& nativeText, const DisplayObject& placeholder) {
    nativeText.setWidth(placeholder.width());
    nativeText.setPosition(placeholder.position() + Point{placeholder.width(), placeholder.height()} * 0.5);
}

}  // namespace kz::LayoutUtils
