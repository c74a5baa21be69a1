#pragma once

#include <string>
#include <string_view>

namespace kz::pack {

// Spells espeak-ng's phonemes with the phones of the English acoustic model, the one that Debian has. A foreign sound
// that lies between English ones gets them all as choices: "EY|EH|IH", with "_" where it may not be heard at all.
// `ipa` has "_" between phonemes. Throws std::runtime_error for a phoneme that is not known.
std::string phonesFromIpa(std::string_view ipa, std::string_view language);

// Adds to the phones of an English word the ways in which accents differ.
std::string withEnglishAccents(std::string_view phones);

}  // namespace kz::pack
