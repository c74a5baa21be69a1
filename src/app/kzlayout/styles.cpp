/*
 * Defines the shared text formats, maps font names to the two families in use, recycles text
 * fields and rewrites link markup. The pool belongs to the current runtime, and fields travel from
 * `getTextFieldFromPool` to a user and back through `releaseTextField`.
 */
#include "app/kzlayout/styles.h"

#include <deque>

#include "app/utils/Debugger.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Text.h"
#include "runtime/text/TextField.h"

namespace kz::styles {
namespace {

constexpr int TFPOOLSIZE = 128;
// Both the low-water mark and the number of fields made on reaching it.
constexpr int TFPOOLSIZE_INCREMENT = 32;

struct Face {
    const char* name;
    const char* family;
};

// Searched from the top, so the first match wins. Fragments that fit several faces, such as
// "poppins", still give one family because those faces share it.
constexpr Face faces[] = {
    {"Pompiere Regular", FONT_CAFFE},
    {"Caffe Lungo Bold", FONT_CAFFE},
    {"Caffe Lungo Regular", FONT_CAFFE},
    {"Cronos Pro Light Display", FONT_POPPINS},
    {"Cronos Pro Semibold Display", FONT_POPPINS},
    {"Cronos Pro Bold Display", FONT_POPPINS},
    {"Playtime", FONT_POPPINS},
    {"Poppins Bold", FONT_POPPINS},
    {"Poppins Light", FONT_POPPINS},
    {"Poppins Regular", FONT_POPPINS},
    {"Poppins SemiBold", FONT_POPPINS},
};

// The size passes through `buildFontSize`, so a reference of 24 gives 26.
TextFormat heading(const char* font, double reference, Color color, TextAlign align) {
    return {.font = font, .size = buildFontSize(reference), .color = color, .bold = true, .align = align};
}

TextFormat body(double reference, Color color, TextAlign align) {
    return {.font = FONT_POPPINS, .size = buildFontSize(reference), .color = color, .align = align, .leading = -3};
}

struct Pool {
    std::deque<Ref<TextField>> fields;
};

std::deque<Ref<TextField>>& tfPool() {
    return Runtime::current().service<Pool>().fields;
}

void addToTFPool(int count) {
    while (count-- > 0) tfPool().push_back(make<TextField>());
}

// Ignores the case of the text, so `tag` must be in lower case. `substr` stops at the end of a
// shorter text, which then simply does not match.
bool startsWithTag(std::string_view text, std::string_view tag) {
    return Text::lower(text.substr(0, tag.size())) == tag;
}

}  // namespace

const TextFormat headerTextFormat = heading(FONT_CAFFE, 24, color_redsoft, TextAlign::center);
const TextFormat header2TextFormat = heading(FONT_CAFFE, 18, color_blue, TextAlign::center);
const TextFormat headerTextFormatBlue = heading(FONT_CAFFE, 24, color_blue, TextAlign::left);
const TextFormat contentTextFormat = body(14, color_blue, TextAlign::left);
const TextFormat errorTextFormat = body(12, color_red, TextAlign::center);
const TextFormat legalTextFormat = body(12, color_blue, TextAlign::center);

void init() {
    addToTFPool(TFPOOLSIZE);
}

// Only the face names are lowered, so a fragment with a capital letter matches none and comes back
// without its blanks: "Comic Sans" gives "ComicSans".
std::string getFontName(std::string_view name) {
    std::string wanted = Text::replaceAll(name, " ", "");
    for (const Face& face : faces) {
        if (!Text::contains(Text::replaceAll(Text::lower(face.name), " ", ""), wanted)) continue;
        Debugger::log("Found font name : " + wanted + "=" + face.name);
        return face.family;
    }
    return wanted;
}

Ref<TextField> getTextFieldFromPool() {
    // Refilling below the mark keeps `back` from meeting an empty pool, even if `init` has not
    // run. With 31 fields left, 32 are added and 62 remain after this one is taken.
    if (std::ssize(tfPool()) < TFPOOLSIZE_INCREMENT) addToTFPool(TFPOOLSIZE_INCREMENT);
    Ref<TextField> field = tfPool().back();
    tfPool().pop_back();
    field->visible = true;
    return field;
}

// Released fields go to the front while fields are taken from the back, so a field rests as long
// as possible before reuse. Release a field once per use, or it would be queued twice and handed
// to two users. Null is ignored.
void releaseTextField(const Ref<TextField>& field) {
    if (!field) return;
    field->setText("");
    field->visible = false;
    field->removeFromParent();
    tfPool().push_front(field);
}

// Drops the underlines already in the text, then puts new ones around the links. Each round
// consumes either a known tag opening or a single character, so the loop ends, and a link's
// attributes are copied through unchanged.
std::string htmlTextUnderlineLinks(std::string_view htmlText) {
    constexpr std::pair<std::string_view, std::string_view> rewrites[] = {
        {"<u>", ""}, {"</u>", ""}, {"<a", "<u><a"}, {"</a>", "</a></u>"}};
    std::string result;
    while (!htmlText.empty()) {
        std::pair rewrite{htmlText.substr(0, 1), htmlText.substr(0, 1)};
        for (const auto& known : rewrites) {
            if (htmlText.front() == '<' && startsWithTag(htmlText, known.first)) rewrite = known;
        }
        result += rewrite.second;
        htmlText.remove_prefix(rewrite.first.size());
    }
    return result;
}

}  // namespace kz::styles
