/*
 * Reads an indented source into a tree of lines, and splits single lines into pieces.
 * `parseSource` strips comments, joins continued lines and places each line by its indent, while
 * `splitWords` and `splitCommas` share one splitter that heeds quotes and brackets. The splitter's
 * errors name no place, so it is for the caller to add one with `blaming`.
 */
#include "pack/source/SourceLine.h"

#include "runtime/core/Text.h"

namespace kz::pack {
namespace {

std::string withoutComment(const std::string& line) {
    // For a `#` in the first column `at - 1` wraps round to a huge number, which counts as blank,
    // so a line may begin with a comment. `#ffb03a` starts none, as no blank follows the `#`.
    const auto isBlank = [&](std::size_t at) { return at >= line.size() || line[at] == ' ' || line[at] == '\r'; };
    bool quoted = false;
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (quoted && line[at] == '\\') {
            ++at;
        } else if (line[at] == '"') {
            quoted = !quoted;
        } else if (!quoted && line[at] == '#' && isBlank(at - 1) && isBlank(at + 1)) {
            return line.substr(0, at);
        }
    }
    return line;
}

std::vector<std::string> splitOutside(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    bool quoted = false;
    bool escaped = false;
    int depth = 0;
    for (const char character : text) {
        if (character == '"' && !escaped) quoted = !quoted;
        // True just for the character after a backslash that is not itself escaped, so in "\\" the
        // last quote closes.
        escaped = quoted && !escaped && character == '\\';
        if (!quoted) depth += (character == '(') - (character == ')');
        if (character == separator && !quoted && depth == 0) {
            pieces.emplace_back();
        } else {
            pieces.back() += character;
        }
    }
    if (quoted || depth != 0) throw std::runtime_error("a quote or a bracket is not closed");
    return pieces;
}

}  // namespace

std::vector<SourceLine> parseSource(std::string_view text, const std::filesystem::path& file) {
    struct Level {
        std::size_t indent;
        std::vector<SourceLine>* lines;
    };
    std::vector<SourceLine> top;
    // The open levels, outermost first. A level is popped before the vector that holds its parent
    // line grows, so these pointers stay valid.
    std::vector<Level> open{{0, &top}};

    const auto lines = Text::split(text, "\n");
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const Place place{file, static_cast<int>(index) + 1};
        const std::size_t indent = lines[index].find_first_not_of(' ');
        std::string line = Text::trimmed(withoutComment(lines[index]));
        if (line.empty()) continue;
        if (lines[index][indent] == '\t') throw SourceError(place, "indent with blanks, not tabs");
        while (line.ends_with('\\') && index + 1 < lines.size()) {
            line.back() = ' ';
            line += Text::trimmed(withoutComment(lines[++index]));
        }

        if (indent > open.back().indent && !open.back().lines->empty()) {
            open.push_back({indent, &open.back().lines->back().body});
        }
        while (indent < open.back().indent) open.pop_back();
        // Indents of 0, 4 and 2 fail here: 2 closes the level of 4 but is not 0. An indented first
        // line fails too, as it has no line to belong to.
        if (indent != open.back().indent) throw SourceError(place, "this line is not in line with those above it");
        open.back().lines->push_back({place, line});
    }
    return top;
}

std::vector<std::string> splitWords(std::string_view text) {
    auto words = splitOutside(text, ' ');
    // An empty pair of quotes survives this, since the quotes are part of the word.
    std::erase(words, "");
    return words;
}

std::vector<std::string> splitCommas(std::string_view text) {
    return splitOutside(text, ',');
}

std::string unquoted(std::string_view word) {
    if (word.size() < 2 || !word.starts_with('"') || !word.ends_with('"')) return std::string(word);
    std::string text;
    for (std::size_t at = 1; at + 1 < word.size(); ++at) {
        const bool escaped = word[at] == '\\';
        at += escaped;
        text += escaped && word[at] == 'n' ? '\n' : word[at];
    }
    return text;
}

}  // namespace kz::pack
