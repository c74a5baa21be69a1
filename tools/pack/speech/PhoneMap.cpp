/*
 * Turns espeak-ng's phonemes into a dictionary's notation, in which blanks part the phones and "|"
 * parts the choices for one place. phonesFromIpa cuts the text into phonemes and maps each through
 * two layers of tables, the language's own first and the shared one second, so that a language
 * lists only what differs. withEnglishAccents starts from phones that are English already and
 * widens some of them to choices. Neither keeps any state between calls.
 */
#include "pack/speech/PhoneMap.h"

#include <map>
#include <stdexcept>

#include "runtime/core/Text.h"

namespace kz::pack {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

// clang-format off
const Table everyLanguage{
    {"p", "P"}, {"b", "B"}, {"t", "T"}, {"d", "D"}, {"k", "K"}, {"ɡ", "G"}, {"f", "F"}, {"v", "V"}, {"θ", "TH"},
    {"ð", "DH"}, {"s", "S"}, {"z", "Z"}, {"ʃ", "SH"}, {"ʒ", "ZH"}, {"tʃ", "CH"}, {"dʒ", "JH"}, {"h", "HH"}, {"m", "M"},
    {"n", "N"}, {"ŋ", "NG|N"}, {"ɲ", "N Y|IY"}, {"l", "L"}, {"ɹ", "R"}, {"w", "W|UW"}, {"j", "Y|IY"}, {"ɾ", "T|D"},
    {"ʔ", "T"}, {"i", "IY"}, {"ɪ", "IH"}, {"ᵻ", "IH"}, {"e", "EY"}, {"ɛ", "EH"}, {"æ", "AE"}, {"a", "AA"}, {"ɑ", "AA"},
    {"ɐ", "AH"}, {"ʌ", "AH"}, {"ə", "AH"}, {"ɚ", "ER"}, {"ɜ", "ER"}, {"ɔ", "AO"}, {"o", "OW"}, {"ʊ", "UH"}, {"u", "UW"},
    {"eɪ", "EY"}, {"aɪ", "AY"}, {"ɔɪ", "OY"}, {"oɪ", "OY"}, {"aʊ", "AW"}, {"oʊ", "OW"},
};

// An entry here replaces the shared one and does not add to it: "ʊ" is "UW" in Spanish, although
// everyLanguage has "UH". A blank in a value makes two places, so the French "ɑ̃" gives "AO|AA|OW"
// and then "_|N", a nasal that may go unheard. A language that phonesFromIpa is called with needs
// an entry even if it has no sounds of its own, as "en" shows.
const std::map<std::string, Table, std::less<>> byLanguage{
    {"en", {}},
    {"es", {
        {"a", "AA|AH|AE"}, {"e", "EY|EH|IH"}, {"ɛ", "EH|EY|IH"}, {"i", "IY|IH"}, {"ɪ", "IY|IH"}, {"o", "OW|AO"},
        {"ɔ", "AO|OW"}, {"u", "UW|UH|OW"}, {"ʊ", "UW"}, {"eɪ", "EY"},
        {"p", "P|B"}, {"t", "T|D|DH"}, {"k", "K|G"}, {"b", "B|V"}, {"β", "V|B|W"}, {"d", "D|DH"}, {"ð", "DH|D|_"},
        {"ɣ", "G|W|_"}, {"θ", "S|TH|Z"}, {"z", "S|Z"}, {"x", "HH|K"}, {"ɾ", "D|R|ER"}, {"r", "R|D R|D|_"},
        {"ʎ", "Y|JH|IY"}, {"ʝ", "Y|JH|IY"}, {"jj", "Y|JH|IY"}, {"s", "S|Z|TH"},
    }},
    {"fr", {
        {"a", "AA|AE|AH"}, {"ɑ", "AA|AE|AH"}, {"e", "EY|IH|IY"}, {"ɛ", "EH|EY|AE"}, {"i", "IY"}, {"o", "OW|AO|UW"},
        {"ɔ", "AO|AH|OW"}, {"u", "UW|OW"}, {"y", "UW|IY|IH"}, {"ɥ", "W|UW|Y"}, {"ø", "UH|ER|UW"}, {"œ", "AH|UH|ER"},
        {"ə", "AH|UH|ER|_"},
        {"ɑ̃", "AO|AA|OW _|N"}, {"ɔ̃", "OW|AO _|N|M"}, {"ɛ̃", "AE|EH|AA|AH _|N"}, {"œ̃", "AH|AE|AA _|N"},
        {"p", "P|B"}, {"t", "T|D"}, {"k", "K|G"}, {"ʁ", "HH|R|G|K|L|_"}, {"r", "HH|R|G|K|L|_"}, {"ʒ", "ZH|SH|JH"},
    }},
};

// Each phone stays the first of its own choices, so the dictionary's way of saying a word is kept.
const Table englishAccents{
    {"AA", "AA|AO"}, {"AO", "AO|AA"}, {"ER", "ER|AH"}, {"AE", "AE|AA"},
};
// clang-format on

constexpr std::string_view marksWithoutSound[] = {"ˈ", "ˌ", "ː", "-", "ʲ", "̩"};

const std::string* lookUp(std::string_view phoneme, const Table& own) {
    for (const Table* table : {&own, &everyLanguage}) {
        if (const auto found = table->find(phoneme); found != table->end()) return &found->second;
    }
    return nullptr;
}

// What espeak-ng counts as one phoneme may be two here, so the longest known start is taken each time.
void appendPhones(std::vector<std::string>& phones, std::string_view phoneme, const Table& own) {
    while (!phoneme.empty()) {
        // Lengths are in bytes, but a cut inside a UTF-8 character matches no key. In English
        // "aɪə" shrinks to "aɪ" and gives "AY", then the rest gives "AH".
        std::size_t length = phoneme.size();
        while (length > 0 && !lookUp(phoneme.substr(0, length), own)) --length;
        // Not even the first character is known. Going on would use the null pointer of lookUp.
        if (length == 0) throw std::runtime_error("No phone for the phoneme " + std::string(phoneme));
        phones.push_back(*lookUp(phoneme.substr(0, length), own));
        phoneme.remove_prefix(length);
    }
}

}  // namespace

std::string phonesFromIpa(std::string_view ipa, std::string_view language) {
    // A blank between words becomes a boundary like that between phonemes, so the words run
    // together into one list of phones.
    std::string plain = Text::replaceAll(ipa, " ", "_");
    // The marks go before the look-up because no key has them: "aː" is found as "a". A piece that
    // ends up empty adds no phones.
    for (const auto mark : marksWithoutSound) plain = Text::replaceAll(plain, mark, "");
    std::vector<std::string> phones;
    for (const auto& phoneme : Text::split(plain, "_"))
        appendPhones(phones, phoneme, byLanguage.find(language)->second);
    return Text::join(phones, " ");
}

std::string withEnglishAccents(std::string_view phones) {
    auto list = Text::split(phones, " ");
    const auto isVowel = [&list](std::size_t place) {
        // The end of the word counts as no vowel, so a last "R" gets its choices too.
        return place < list.size() && std::string_view("AEIOU").find(list[place].front()) != std::string_view::npos;
    };
    for (std::size_t place = 0; place < list.size(); ++place) {
        if (const auto accents = englishAccents.find(list[place]); accents != englishAccents.end()) {
            list[place] = accents->second;
        } else if (list[place] == "R" && !isVowel(place + 1)) {
            // "K AA R" becomes "K AA|AO R|AH|_", while the "R" of "R EH D" stays, as "EH" follows
            // it.
            list[place] = "R|AH|_";
        }
    }
    return Text::join(list, " ");
}

}  // namespace kz::pack
