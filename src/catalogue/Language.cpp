/*
 * Keeps the three fixed names of each edition in one table and reads it in both directions, so
 * that a name handed out here also leads back to its language.
 */
#include "catalogue/Language.h"

namespace kz {
namespace {

struct Names {
    std::string_view code;
    std::string_view edition;
    std::string_view id;
};

// The enumerator's value is the row's index, so the rows must keep the enum's order: french is 1
// and takes the second row.
const Names& namesOf(Language language) {
    static constexpr Names names[] = {
        {"es", "spanish", "KivoZamSpanish"},
        {"fr", "french", "KivoZamFrench"},
        {"en", "english", "KivoZamEnglish"},
    };
    return names[static_cast<int>(language)];
}

}  // namespace

std::string_view languageCode(Language language) {
    return namesOf(language).code;
}

std::string_view editionName(Language language) {
    return namesOf(language).edition;
}

std::string_view editionId(Language language) {
    return namesOf(language).id;
}

Language languageOf(std::string_view name) {
    for (const Language language : allLanguages) {
        const Names& names = namesOf(language);
        if (name == names.code || name == names.edition || name == names.id) return language;
    }
    return Language::english;
}

}  // namespace kz
