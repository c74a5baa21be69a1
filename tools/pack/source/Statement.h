#pragma once

#include <optional>
#include <set>
#include <span>
#include <utility>

#include "pack/source/Scope.h"
#include "platform/Geometry.h"

namespace kz::pack {

// A line with its variables and arithmetic worked out: a keyword, plain words and NAME=VALUE options.
// Readers take what they understand, and `finish` refuses the rest, so that no misspelling goes unnoticed.
class Statement {
public:
    Statement(const SourceLine& line, std::shared_ptr<const Scope> scope);

    [[nodiscard]] const std::string& keyword() const { return first; }
    [[nodiscard]] const SourceLine& line() const { return *source; }
    [[nodiscard]] const std::shared_ptr<const Scope>& scope() const { return seen; }
    // The words after the keyword, as written.
    [[nodiscard]] const std::vector<std::string>& arguments() const { return all; }
    // File and line, with those of the `apply` lines that led here.
    [[nodiscard]] std::string where() const;
    // The folders of those files.
    [[nodiscard]] std::vector<std::filesystem::path> folders() const;

    // The next plain word; `what` words the error when there is none.
    std::string takeWord(const std::string& what);
    std::optional<std::string> takeUnquotedWord();
    std::optional<std::string> takeQuotedWord();
    bool takeFlag(std::string_view name);
    std::optional<std::string> take(std::string_view option);
    std::optional<double> takeNumber(std::string_view option);
    std::optional<int> takeFrames(std::string_view option);
    // "X,Y", or one number for both.
    std::optional<Point> takePair(std::string_view option);
    void finish() const;

private:
    const SourceLine* source;
    std::shared_ptr<const Scope> seen;
    std::string first;
    std::vector<std::string> all;
    std::vector<std::string> words;
    Variables options;
};

// Splits NAME=VALUE; nothing for any other word.
std::optional<std::pair<std::string, std::string>> optionOf(std::string_view word);
// A frame number or a count of frames: at least 1.
int framesOf(std::string_view text);
Point pairOf(std::string_view text);
// #rgb or #rrggbb.
Color colorOf(std::string_view text);

}  // namespace kz::pack
