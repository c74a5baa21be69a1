/*
 * Draws the questions of a picture quiz from a theme's words. drawQuiz removes repeated words,
 * shuffles the rest and has ask build a question around each in turn. The areEnough check comes
 * first, because ask copies three words and shuffled needs a list that is not empty.
 */
#include "app/model/quiz/QuizQuestion.h"

#include <algorithm>

#include "app/utils/Lists.h"
#include "runtime/core/Random.h"

namespace kz {
namespace {

using Words = std::vector<std::string>;

// No word keeps its place.
Words shuffled(Words words) {
    // The partner is drawn from the places below this one and never is the place itself, so each
    // word moves.
    for (std::size_t place = words.size() - 1; place > 0; --place) std::swap(words[place], words[Random::index(place)]);
    return words;
}

// A word that is listed twice could be the right picture and a wrong one of the same question.
Words distinct(const Words& words) {
    Words kept;
    for (const std::string& word : words) {
        if (!contains(kept, word)) kept.push_back(word);
    }
    return kept;
}

QuizQuestion ask(const std::string& word, const Words& among) {
    QuizQuestion question;
    std::copy_n(shuffled(among).begin(), QuizQuestion::choices, question.words.begin());
    question.answer = static_cast<int>(std::ranges::find(question.words, word) - question.words.begin());
    // If the asked word is not among the three drawn, it replaces one at random; otherwise it
    // stays where the shuffle put it.
    if (question.answer == QuizQuestion::choices) question.answer = Random::index(QuizQuestion::choices);
    question.words[question.answer] = word;
    return question;
}

}  // namespace

bool QuizQuestion::areEnough(const Words& themeWords) {
    return std::ssize(distinct(themeWords)) >= choices;
}

std::vector<QuizQuestion> QuizQuestion::drawQuiz(const Words& themeWords) {
    if (!areEnough(themeWords)) return {};
    const Words words = shuffled(distinct(themeWords));
    // With 4 words, the fifth question asks words[4 % 4], the first word again, but with newly
    // drawn choices.
    std::vector<QuizQuestion> questions;
    while (std::ssize(questions) < perQuiz) questions.push_back(ask(words[questions.size() % words.size()], words));
    return questions;
}

}  // namespace kz
