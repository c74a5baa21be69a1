/*
 * Works out one source line and hands its parts to readers piece by piece. The constructor fills
 * in variables, calculates brackets and sorts the pieces into a keyword, plain words and options.
 * The `take` methods remove what they return, and `finish` comes last, because it treats whatever
 * remains as an error. `arguments` still has the full list after that. The line is held by pointer
 * and must outlive the statement.
 */
#include "pack/source/Statement.h"

#include <algorithm>
#include <charconv>

#include "pack/source/Arithmetic.h"
#include "runtime/core/Numbers.h"

namespace kz::pack {

Statement::Statement(const SourceLine& line, std::shared_ptr<const Scope> scope)
    : source(&line), seen(std::move(scope)) {
    // The order matters: with x=2, `at=($x+1)` becomes `at=(2+1)` and then `at=3`. Splitting comes
    // last, so an unquoted value with blanks yields several words and an empty one none. `where`
    // already works here, as it needs only the two members set above.
    all = blaming(where(), [&] { return splitWords(withBracketsCalculated(substitute(line.text, seen->variables))); });
    if (all.empty()) return;
    first = all.front();
    all.erase(all.begin());
    for (const std::string& word : all) {
        if (auto option = optionOf(word)) {
            options[option->first] = option->second;
        } else {
            words.push_back(word);
        }
    }
}

std::string Statement::where() const {
    std::string text = source->place.text();
    // Goes from the innermost `apply` outwards. A scope with an `applier` must have an
    // `applierScope` too, or this would follow a null pointer.
    for (const Scope* scope = seen.get(); scope->applier; scope = scope->applierScope.get()) {
        text += " (applied at " + scope->applier->place.text() + ")";
    }
    return text;
}

std::vector<std::filesystem::path> Statement::folders() const {
    // A folder that occurs twice stays twice, because `Expander::apply` takes the size as its
    // measure of nesting.
    std::vector<std::filesystem::path> found{source->place.file.parent_path()};
    for (const Scope* scope = seen.get(); scope->applier; scope = scope->applierScope.get()) {
        found.push_back(scope->applier->place.file.parent_path());
    }
    return found;
}

std::string Statement::takeWord(const std::string& what) {
    if (auto word = takeUnquotedWord()) return *word;
    if (auto word = takeQuotedWord()) return *word;
    throw SourceError(where(), "'" + first + "' needs " + what);
}

std::optional<std::string> Statement::takeUnquotedWord() {
    if (words.empty() || words.front().starts_with('"')) return std::nullopt;
    const std::string word = words.front();
    words.erase(words.begin());
    return word;
}

// Looks past plain words, whereas `takeUnquotedWord` gives up at a quoted one in front: from `big
// "Hi"` this takes Hi and leaves big.
std::optional<std::string> Statement::takeQuotedWord() {
    const auto found = std::ranges::find_if(words, [](const std::string& word) { return word.starts_with('"'); });
    if (found == words.end()) return std::nullopt;
    const std::string text = unquoted(*found);
    words.erase(found);
    return text;
}

bool Statement::takeFlag(std::string_view name) {
    return std::erase(words, name) > 0;
}

std::optional<std::string> Statement::take(std::string_view option) {
    const auto found = options.find(option);
    if (found == options.end()) return std::nullopt;
    // An option without a value counts as not given, so that a template can pass on one that it did not get.
    const std::string value = options.extract(found).mapped();
    // By now the option is gone even if its value is empty, so `finish` does not refuse it.
    return value.empty() ? std::nullopt : std::optional(value);
}

std::optional<double> Statement::takeNumber(std::string_view option) {
    const auto value = take(option);
    return value ? std::optional(numberOf(*value)) : std::nullopt;
}

std::optional<int> Statement::takeFrames(std::string_view option) {
    const auto value = take(option);
    return value ? std::optional(framesOf(*value)) : std::nullopt;
}

std::optional<Point> Statement::takePair(std::string_view option) {
    const auto value = take(option);
    return value ? std::optional(pairOf(*value)) : std::nullopt;
}

void Statement::finish() const {
    if (!words.empty()) throw SourceError(where(), "'" + first + "' does not take '" + words.front() + "'");
    if (!options.empty()) throw SourceError(where(), "'" + first + "' does not take '" + options.begin()->first + "='");
}

std::optional<std::pair<std::string, std::string>> optionOf(std::string_view word) {
    // NOLINTNEXTLINE(readability-qualified-auto): a string_view iterator, which is a pointer only in this library
    const auto end =
        std::ranges::find_if_not(word, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
    // `==` and `=x` have no name before the sign and are no options. Only the first = splits, so
    // `a=b=c` is a with the value b=c.
    if (end == word.begin() || end == word.end() || *end != '=') return std::nullopt;
    return std::pair(std::string(word.begin(), end), unquoted({end + 1, word.end()}));
}

int framesOf(std::string_view text) {
    const int frames = nearest(numberOf(text));
    if (frames < 1) throw std::runtime_error("frames count from 1, not from " + std::string(text));
    return frames;
}

Point pairOf(std::string_view text) {
    const auto numbers = splitCommas(text);
    if (numbers.size() > 2) throw std::runtime_error("'" + std::string(text) + "' is more than two numbers");
    // A single number is both front and back, so 3 gives 3,3. The list is never empty, as even
    // empty text makes one piece.
    return {numberOf(numbers.front()), numberOf(numbers.back())};
}

Color colorOf(std::string_view text) {
    // #fb3 doubles to ffbb33. For longer text `!text.empty()` skips the first character, yet is 0
    // for empty text, where a start of 1 would make `substr` throw.
    const std::string digits = text.size() == 4 ? std::string{text[1], text[1], text[2], text[2], text[3], text[3]}
                                                : std::string(text.substr(!text.empty()));
    Color color = 0;
    const char* end = digits.data() + digits.size();
    // Comparing with `end` refuses #12g456, where reading stops at the g.
    if (!text.starts_with('#') || digits.size() != 6 || std::from_chars(digits.data(), end, color, 16).ptr != end) {
        throw std::runtime_error("'" + std::string(text) + "' is not a colour such as #ffb03a");
    }
    return color;
}

}  // namespace kz::pack
