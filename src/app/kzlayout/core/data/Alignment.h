#pragma once

// Where an element puts its content within its inner box.
namespace kz::Alignment {

enum Horizontal { HALIGN_LEFT, HALIGN_CENTER, HALIGN_RIGHT };
enum Vertical { VALIGN_TOP, VALIGN_MIDDLE, VALIGN_BOTTOM };

}  // namespace kz::Alignment
