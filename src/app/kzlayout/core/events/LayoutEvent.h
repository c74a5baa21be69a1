#pragma once

// The events that bubble from an element through every layout view above it.
namespace kz::LayoutEvent {

// The views lay out on their next frame, or at once.
inline constexpr const char* ELEMENT_MARKED_AS_CHANGED = "ELEMENT_MARKED_AS_CHANGED";
inline constexpr const char* ELEMENT_CHANGED_INSTANTLY = "ELEMENT_CHANGED_INSTANTLY";
inline constexpr const char* ELEMENT_FORM_STATE_CHANGE = "ELEMENT_FORM_STATE_CHANGE";
// From a scroll view whose content has moved.
inline constexpr const char* LAYOUT_SCROLL = "LAYOUT_SCROLL";

}  // namespace kz::LayoutEvent
