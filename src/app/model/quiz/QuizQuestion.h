#pragma once

#include <array>
#include <string>
#include <vector>

namespace kz {

// Three words shown as pictures, one of which is spoken.
struct QuizQuestion {
    static constexpr int choices = 3;
    static constexpr int perQuiz = 10;

    // The questions of a quiz on these words, which come round again if they are too few. None if there are not enough
    // different words for a single question.
    static std::vector<QuizQuestion> drawQuiz(const std::vector<std::string>& themeWords);
    static bool areEnough(const std::vector<std::string>& themeWords);

    [[nodiscard]] const std::string& askedWord() const { return words[answer]; }

    std::array<std::string, choices> words;
    int answer = 0;
};

}  // namespace kz
