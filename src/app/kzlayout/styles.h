#pragma once

#include <string>
#include <string_view>

#include "platform/TextLayout.h"
#include "runtime/core/Ref.h"

namespace kz {
class TextField;
}

// The colours, text formats and shadows of the portrait screens, and their pool of text fields.
namespace kz::styles {

inline constexpr Color color_blue = 0x212F51;
inline constexpr Color color_grey_blue = 0x4E5D83;
inline constexpr Color color_redsoft = 0xC91D27;
inline constexpr Color color_red = 0xDF2F39;
inline constexpr Color color_box_red = 0xFFCBCE;

// The families that show the faces: a rounded one for headings, and one made for reading.
inline constexpr const char* FONT_CAFFE = "Fredoka";
inline constexpr const char* FONT_POPPINS = "Andika";

constexpr double buildFontSize(double reference) {
    return reference + 2;
}

extern const TextFormat headerTextFormat, header2TextFormat, headerTextFormatBlue;
extern const TextFormat contentTextFormat, errorTextFormat, legalTextFormat;

inline constexpr Filter dropShadowTight{.alpha = 0.2, .blur = 5};
inline constexpr Filter dropShadowHeavy{.alpha = 0.33, .blur = 10};

// Fills the pool.
void init();

// The family of the first face whose name holds this lower-case fragment, blanks aside; else the fragment.
std::string getFontName(std::string_view name);

// A field keeps the settings of its last user.
Ref<TextField> getTextFieldFromPool();
void releaseTextField(const Ref<TextField>& field);

// Underlines the links, and nothing else.
std::string htmlTextUnderlineLinks(std::string_view htmlText);

}  // namespace kz::styles
