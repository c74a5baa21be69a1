/*
 * Lowers the text and runs it through the language's rows of respellings.tsv in file order, each
 * row working on what the earlier ones made of it.
 */
#include <cctype>

#include "catalogue/Catalogue.h"
#include "catalogue/Table.h"
#include "runtime/core/Text.h"

namespace kz::Catalogue {
namespace {

// Each byte of a non-ASCII UTF-8 character is 0x80 or more, so an accented letter also counts as
// part of a word.
bool isLetterAt(const std::string& text, std::size_t index) {
    if (index >= text.size()) return false;
    const auto byte = static_cast<unsigned char>(text[index]);
    return byte >= 0x80 || std::isalpha(byte);
}

void replaceWholeWords(std::string& text, const std::string& words, const std::string& replacement) {
    for (auto at = text.find(words); at != std::string::npos; at = text.find(words, at + 1)) {
        if ((at > 0 && isLetterAt(text, at - 1)) || isLetterAt(text, at + words.size())) continue;
        text.replace(at, words.size(), replacement);
        // Moves past the replacement; a replacement that holds the searched word would otherwise
        // be replaced again without end.
        at += replacement.size();
    }
}

}  // namespace

std::string respelled(Language language, std::string_view text) {
    static const Table respellings("respellings.tsv");

    // A synthesiser spells out a word in capitals.
    std::string result = Text::lower(text);
    for (const Table::Row& row : respellings.rows()) {
        if (row.at(0) != languageCode(language)) continue;
        // A row in brackets must equal the whole text as respelled so far, and it ends the work.
        if (row.at(1) == "[" + result + "]") return row.at(2);
        replaceWholeWords(result, row.at(1), row.at(2));
    }
    return result;
}

}  // namespace kz::Catalogue
