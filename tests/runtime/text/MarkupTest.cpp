/*
 * Checks how markup becomes formatted runs, and how Text handles characters beyond ASCII. describe
 * flattens the runs into one string, so each case is a pair of markup and expected text. Broken
 * markup never fails: what cannot be understood is dropped or kept as plain text.
 */
#include "runtime/text/Markup.h"

#include <gtest/gtest.h>

#include "runtime/core/Text.h"

namespace kz {
namespace {

// Writes runs as text, with * around bold, _ around underlined and [target] after links.
std::string describe(std::string_view markup) {
    std::string described;
    for (const TextRun& run : parseMarkup(markup, {})) {
        // The same marks go before and after a run, so bold "b" and then bold underlined "c" give
        // "*b**_c*_".
        const std::string mark = std::string(run.format.bold ? "*" : "") + (run.format.underline ? "_" : "");
        described += mark + run.text + mark + (run.link.empty() ? "" : "[" + run.link + "]");
    }
    return described;
}

TEST(MarkupTest, ReadsWellFormedAndBrokenMarkup) {
    const std::pair<std::string, std::string> cases[] = {
        {"a<B>b<u>c</U></b>d", "a*b**_c*_d"},
        {"<A HREF='event:Terms'>terms</a><br/>x", "terms[event:Terms]\nx"},
        {"1 < 2 & 3 > 2", "1 < 2 & 3 > 2"},
        {"</b>stray<b>open", "stray*open*"},
        {"<blink>x</blink><b", "x<b"},
        {"&#233;&lt;&nope;", "é<&nope;"},
        {Text::escapeMarkup("<b>Zoé & 'Léo'</b>"), "<b>Zoé & 'Léo'</b>"},
    };
    // Tag names match in either case, an unknown tag goes but its content stays, and an unfinished
    // tag or unknown entity remains as text.
    for (const auto& [markup, expected] : cases) EXPECT_EQ(describe(markup), expected) << markup;

    const TextFormat format = parseMarkup("<FONT Size=\"30\" color='#FF8000'>x</font>", {}).at(0).format;
    EXPECT_EQ(format.size, 30);
    EXPECT_EQ(format.color, 0xFF8000U);
}

TEST(TextTest, CountsAndMapsUnicodeCharacters) {
    // The last byte is not valid UTF-8 and still counts as one character, after three real ones.
    EXPECT_EQ(Text::length("añó\xFF"), 4);
    EXPECT_EQ(Text::upper("niño œuf"), "NIÑO ŒUF");
    EXPECT_EQ(Text::capitalized("éL OVNI"), "Él ovni");
    EXPECT_EQ(Text::withoutAccents("garçon ÉTÉ"), "garcon ETE");
}

}  // namespace
}  // namespace kz
