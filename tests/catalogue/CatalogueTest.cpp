/*
 * Checks the words of three languages against the speech scoring that judges a player's answer.
 * One test walks every theme, puts each target into the theme's pattern and expects the word's own
 * phrase and sentence to score 1. The others pin down single spellings, sentences and respellings,
 * which that walk would not notice if they changed but still matched.
 */
#include "catalogue/Catalogue.h"

#include <set>

#include "app/utils/AndrosphinxValidator.h"
#include "runtime/core/Text.h"
#include "support/RuntimeTest.h"

namespace kz {
namespace {

using enum Language;

class CatalogueTest : public RuntimeTest {};

// The English patterns are written without apostrophes and know only "a".
std::string asHeard(Language language, std::string text) {
    // "you found an octopus" becomes "you found a octopus". The spaces around "an" keep words that
    // merely contain it whole.
    if (language == english) text = Text::replaceAll(Text::replaceAll(text, "'", ""), " an ", " a ");
    return Text::replaceAll(text, ",", "");
}

TEST_F(CatalogueTest, EveryWordIsCompleteAndItsPhraseAndSentencePassForIt) {
    for (const auto& [language, themeCount, wordCount] :
         {std::tuple{english, 51, 837}, {spanish, 36, 605}, {french, 25, 426}}) {
        int words = 0;
        for (const Catalogue::Topic& theme : Catalogue::themes(language)) {
            for (const auto& text : {theme.character, theme.question, Catalogue::title(language, theme.key)}) {
                EXPECT_NE(text, "") << theme.key;
            }
            std::set<std::string> targets;
            for (const Catalogue::Word& word : theme.words) {
                SCOPED_TRACE(theme.key + ": " + word.sentence);
                ++words;
                // The set starts afresh for each theme, so a target may come back in another theme
                // but not twice in one.
                EXPECT_TRUE(targets.insert(word.target).second);
                // Targets are plain lower-case ASCII, as in "pina" for "piña"; the letter ñ on its
                // own is the one exception.
                EXPECT_TRUE(word.target == "ñ" ||
                            word.target.find_first_not_of("abcdefghijklmnopqrstuvwxyz_-") == std::string::npos);
                EXPECT_NE(word.request, "");

                const std::string target = Text::replaceAll(word.target, "_", " ");
                const std::string pattern = Text::replaceFirst(theme.pattern, "{word}", target);
                EXPECT_EQ(AndrosphinxValidator::SpeechRecognitionScore(target, {word.phrase}), 1);
                EXPECT_EQ(AndrosphinxValidator::SpeechRecognitionScore(pattern, {asHeard(language, word.sentence)}), 1);
            }
        }
        // Loops over an empty catalogue would pass without checking anything, so the totals are
        // compared too. Adding a theme or word means raising them.
        EXPECT_EQ(std::ssize(Catalogue::themes(language)), themeCount);
        EXPECT_EQ(words, wordCount);
    }
}

TEST_F(CatalogueTest, TargetsAndSentencesFollowFromTheSpelling) {
    const struct {
        Language language;
        const char *theme, *key, *target, *sentence;
    } cases[] = {
        {spanish, "fruits", "pineapple", "pina", "es la piña"},
        {spanish, "alphabet", "ñ", "ñ", "es la letra ñ"},
        {spanish, "pets", "turtle", "tortuga", "es una tortuga"},
        {spanish, "farmAnimals", "duck", "pato", "da de comer al pato"},
        {spanish, "meals", "water", "agua", "quieren agua"},
        {french, "pets", "guinea_pig", "cochon_d_inde", "c'est un cochon d'Inde"},
        {french, "winterClothes", "scarf", "echarpe", "il a mis une écharpe"},
        {french, "family", "sister", "soeur", "la sœur n'est pas là"},
        {french, "music", "maracas", "maracas", "son instrument, ce sont les maracas"},
        {french, "transportations", "camper_van", "camping-car", "le camping-car peut repartir"},
        {french, "transportations", "roller_skates", "rollers", "la paire de rollers peut repartir"},
        {english, "seaAnimals", "octopus", "octopus", "you found an octopus"},
        {english, "winterClothes", "boots", "boots", "the snowman is wearing boots"},
    };
    for (const auto& [language, theme, key, target, sentence] : cases) {
        // Both lookups are dereferenced at once, so a row has to name a theme and key that exist
        // in its language.
        const Catalogue::Word& word = *Catalogue::find(language, theme)->find(key);
        EXPECT_EQ(word.target, target);
        EXPECT_EQ(word.sentence, sentence);
    }
}

TEST_F(CatalogueTest, RespellsWholeWordsOnly) {
    EXPECT_EQ(Catalogue::respelled(spanish, "y"), "i griega");
    // The Spanish "y" is spelled out only when it is the whole text, not as a word among others.
    EXPECT_EQ(Catalogue::respelled(spanish, "treinta y uno"), "treinta y uno");
    // The match ignores case, and the replacement comes out in lower case.
    EXPECT_EQ(Catalogue::respelled(french, "le Pull, le pullover"), "le pule, le pullover");
    EXPECT_EQ(Catalogue::respelled(english, "pull"), "pull");
}

}  // namespace
}  // namespace kz
