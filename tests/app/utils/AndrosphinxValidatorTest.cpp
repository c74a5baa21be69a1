/*
 * Checks which recognised phrases the validator accepts for a target, where accepted means a score
 * of exactly 1. The tables cover single words, whole phrases and near misses, and the last test
 * goes through every theme of every language. Edition, language and theme are static settings, so
 * the tests that depend on them set them before asking.
 */
#include "app/utils/AndrosphinxValidator.h"

#include <gtest/gtest.h>

#include "app/model/SpokenAnswer.h"
#include "app/model/account/AccountManager.h"
#include "app/model/constants/Constants.h"
#include "pack/speech/SpeechModels.h"

namespace kz {
namespace {

bool accepts(const std::string& target, const std::vector<std::string>& hypotheses) {
    return AndrosphinxValidator::SpeechRecognitionScore(target, hypotheses) == 1;
}

TEST(AndrosphinxValidator, MatchesWordByWord) {
    // A phrase must be found in order within one hypothesis: "cama quieres" fails, and so do
    // "quieres" and "cama" as two hypotheses. The single words fix how loose the match is: "good"
    // passes for GATO but "los gatos" does not. Every row needs at least one hypothesis, because
    // the failure message reads the first.
    const struct {
        const char* target;
        std::vector<std::string> hypotheses;
        bool accepted;
    } cases[] = {
        {"RATON", {"el limón", "el ratón", ""}, true},
        {"el pez está GRANDE", {"el pez está muy grande"}, true},
        {"c'est COCHON D INDE", {"c'est un cochon d'inde"}, true},
        {"CAMPING-CAR", {"le camping car"}, true},
        {"PIRATA", {"el hada"}, true},
        {"DOG", {"cats"}, true},
        {"GATO", {"good"}, true},
        {"quieres CAMA", {"cama quieres"}, false},
        {"quieres CAMA", {"quieres", "cama"}, false},
        {"PAPA NOEL", {"hada noel"}, false},
        {"GATO", {"los gatos"}, false},
        {"GATO", {"", " "}, false},
    };
    for (const auto& [target, hypotheses, accepted] : cases) {
        EXPECT_EQ(accepts(target, hypotheses), accepted) << target << " / " << hypotheses.front();
    }
}

TEST(AndrosphinxValidator, EnyeIsALetterOnlyInTheSpanishAlphabet) {
    Constants::KIVO_ZAM_SPANISH = true;
    EXPECT_TRUE(accepts("PINA", {"la piña"}));
    // Up to here ñ passes for N, as in piña for PINA. The alphabet theme has to tell the two
    // letters apart.
    AccountManager::currentThemeSelected = "alphabet";
    EXPECT_TRUE(accepts("Ñ", {"ñ"}));
    EXPECT_FALSE(accepts("N", {"ñ"}));
}

// Extra words are let through, but not when with the target they name a longer word of the theme.
TEST(AndrosphinxValidator, AnotherWordThatHoldsTheTargetIsThatWord) {
    const struct {
        const char* edition;
        const char* target;
        const char* hypothesis;
        bool accepted;
    } cases[] = {
        {"spanish", "TREINTA", "treinta y dos", false},
        {"spanish", "veo TREINTA", "veo treinta y dos", false},
        {"french", "TRENTE", "trente trois", false},
        {"spanish", "TREINTA Y DOS", "treinta y dos", true},
        {"spanish", "veo TREINTA Y UNO", "veo treinta y uno", true},
        {"spanish", "TREINTA", "el treinta", true},
    };
    // The longer words come from this theme: "treinta y dos" is one of its numbers, so it cannot
    // answer TREINTA, while "el treinta" only adds an article.
    AccountManager::currentThemeSelected = "numbers2050";
    for (const auto& [edition, target, hypothesis, accepted] : cases) {
        Constants::APP_ID = edition;
        // The string_view makes this compare the text; two char pointers would compare addresses.
        Constants::KIVO_ZAM_SPANISH = std::string_view(edition) == "spanish";
        EXPECT_EQ(accepts(target, {hypothesis}), accepted) << target << " / " << hypothesis;
    }
}

TEST(AndrosphinxValidator, EveryPhraseAnswersItsOwnTarget) {
    for (const Language language : allLanguages) {
        Constants::KIVO_ZAM_SPANISH = language == Language::spanish;
        for (const auto& theme : Catalogue::themes(language)) {
            AccountManager::currentThemeSelected = theme.key;
            const PhraseList list = pack::phraseListOf(theme);
            // Looks the line up in the phrase list for English and asks the validator for the
            // other languages. A phrase that is not found gives a default Match, so the optional
            // is never read while empty.
            const auto check = [&](const std::string& expected, const std::string& line) {
                // In English it is the verification service that must find the line.
                EXPECT_TRUE(language == Language::english
                                ? list.find(expected).value_or(PhraseList::Match()).line == line
                                : accepts(expected, {line}))
                    << theme.key << ": " << expected << " / " << line;
            };
            // The list's words and sentences run parallel to the theme's words, so one index
            // serves all three. An empty pattern gives the word alone, the theme's pattern the
            // full sentence.
            for (std::size_t place = 0; place < theme.words.size(); ++place) {
                check(SpokenAnswer::expectedText(theme.words[place].target, ""), list.words[place]);
                check(SpokenAnswer::expectedText(theme.words[place].target, theme.pattern), list.sentences[place]);
            }
        }
    }
}

}  // namespace
}  // namespace kz
