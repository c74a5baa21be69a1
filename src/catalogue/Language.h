#pragma once

#include <array>
#include <string_view>

namespace kz {

// The language that an edition teaches.
enum class Language { spanish, french, english };

inline constexpr std::array allLanguages{Language::spanish, Language::french, Language::english};

// "es", "fr" or "en".
std::string_view languageCode(Language language);
// "spanish", "french" or "english".
std::string_view editionName(Language language);
// "KivoZamSpanish", "KivoZamFrench" or "KivoZamEnglish".
std::string_view editionId(Language language);
// Takes a code, an edition's name or its id. Anything else is English.
Language languageOf(std::string_view name);

}  // namespace kz
