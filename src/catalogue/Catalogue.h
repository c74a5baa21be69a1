#pragma once

#include <string>
#include <vector>

#include "catalogue/Language.h"

// What the editions teach, read from the tables in content/ (docs/words.md). Read-only, so any thread may ask.
namespace kz::Catalogue {

// One word of one theme in one language.
struct Word {
    // The same in every edition: "guinea_pig".
    std::string key;
    // Names the word's sounds and is what the child must say: "conejillo_de_indias". In English it is the key.
    std::string target;
    // Shown on the flash cards: "el conejillo de Indias".
    std::string spelling;
    // Spoken and recognised at levels 1 and 2: the spelling, bent where need be to hold the target ("le tshirt").
    std::string phrase;
    // What the child says at level 3 of the speaking game: "es un conejillo de Indias".
    std::string sentence;
    // What the child hears at level 3 of the listening game.
    std::string request;
};

// One theme in one language.
struct Topic {
    std::string key;
    // The first name of the story's character.
    std::string character;
    // The words that a level-3 answer must hold, in order, with "{word}" standing for the target.
    std::string pattern;
    // Asked for each item at level 3 of the speaking game.
    std::string question;
    std::vector<Word> words;

    // Null for a key of another theme.
    [[nodiscard]] const Word* find(std::string_view wordKey) const;
};

// The edition's themes, in the order of its menu.
const std::vector<Topic>& themes(Language language);
// Null when the edition does not offer the theme.
const Topic* find(Language language, std::string_view theme);
// Empty when there is none. Some themes have a title in an edition that does not offer them.
std::string title(Language language, std::string_view theme);
// Whether the theme's pictures and games exist.
bool isFinished(std::string_view theme);
// Those themes, in the order in which content/editions.tsv lists them.
const std::vector<std::string>& finishedThemes();

// The text as a synthesiser must be given it, for the voices and the recogniser's dictionary alike. Takes a single
// word or a whole phrase.
std::string respelled(Language language, std::string_view text);

}  // namespace kz::Catalogue
