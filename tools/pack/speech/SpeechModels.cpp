#include "pack/speech/SpeechModels.h"

#include <algorithm>

#include "pack/build/Disk.h"
#include "pack/speech/Pronouncer.h"
#include "platform/Recognizer.h"
#include "runtime/core/Text.h"

namespace kz::pack {
namespace {

using Words = std::set<std::string>;

const std::map<Language, Words> articles{
    {Language::spanish, {"el", "la", "los", "las", "un", "una", "unos", "unas"}},
    {Language::french, {"le", "la", "les", "l'", "un", "une", "des", "du"}},
    {Language::english, {"a", "an", "the"}},
};

// Words that sound otherwise in front of another word than they do alone.
const std::map<Language, std::map<std::string, std::string>> inFrontOfAWord{
    {Language::spanish, {}},
    {Language::french,
     {{"c'", "S"},
      {"d'", "D"},
      {"j'", "ZH"},
      {"l'", "L"},
      {"n'", "N"},
      {"s'", "S"},
      {"dix", "D IY Z|S|_"},
      {"six", "S IY Z|S|_"},
      {"est", "EH|EY|IH _|T"}}},
    {Language::english, {{"o", "AH|OW"}}},
};

struct PhonemeNetwork {
    const char* file;  // in tools/phonemes
    const char* limits;
    // Tuned on the recorded people of the voice bench, who then are no new voices to it.
    bool isTunedOnPeople = false;
    // The nats that each phoneme of a phrase takes off its cost, chosen with the limits.
    const char* rewardPerPhoneme = "0\n";
    // The warps of the mel bands at which the network hears each sound, the one that fits it best counting.
    const char* warps = "1\n";
};

// The languages in which the English model and a phoneme network together measure better than the English model
// alone, on voices that neither was built with; the network that measures better in each, and the limits of
// `Decision` that suit both best on all the voices of the benchmark: worst cost per frame, per frame of a word, share
// of the lead, smallest and largest lead (see docs/speech.md).
const std::map<Language, PhonemeNetwork> heardByBoth{
    {Language::spanish, {"phonemes-es.bin", "27 45 0.15 400 3000\n", true, "4\n", "1 0.8 1.2\n"}},
    {Language::french, {"phonemes-fr.bin", "32.4 112.5 0.15 400 3000\n", true}},
    {Language::english, {"phonemes.bin", "48.6 180 0.15 400 3000\n"}},
};

// A word of a theme's dictionary at one kind of place.
struct Use {
    std::string word;
    bool endsPhrase = false;

    auto operator<=>(const Use&) const = default;  // NOLINT(modernize-use-nullptr): clang-tidy 14 misreads it
};

std::string lineOf(const std::string& text) {
    std::string line = Text::lower(text);
    std::erase_if(line, [](char letter) { return std::string_view(",.!?").find(letter) != std::string_view::npos; });
    return line;
}

// Numbers and letters go without: there "un" and "a" are answers, not articles.
Words articlesOf(Language language, const Catalogue::Topic& theme) {
    const bool takesNone = language == Language::english
                               ? theme.key == "alphabet" || theme.key.starts_with("numbers")
                               : std::ranges::none_of(theme.words, [](const Catalogue::Word& word) {
                                     return word.phrase.starts_with('l') && !word.target.starts_with('l');
                                 });
    return takesNone ? Words() : articles.at(language);
}

std::set<Use> usesIn(Language language, const Catalogue::Topic& theme) {
    std::set<Use> uses;
    for (const auto& article : articlesOf(language, theme)) uses.insert({article});
    const PhraseList list = phraseListOf(theme);
    for (const auto* block : {&list.words, &list.sentences}) {
        for (const auto& line : *block) {
            const auto words =
                PhraseList::wordsOf(language == Language::french ? Text::replaceAll(line, "'", "' ") : line);
            for (const auto& word : words) uses.insert({word, &word == &words.back()});
        }
    }
    return uses;
}

// A letter is respelled only as a whole text, which it is not in front of a blank: "treinta y uno" has no "i griega".
std::string spokenText(Language language, const Use& use) {
    return Text::trimmed(Catalogue::respelled(language, use.endsPhrase ? use.word : use.word + " "));
}

// French sounds its silent last letters at times: a consonant before the next word, an "e" when speaking carefully.
std::string frenchEnding(const Use& use) {
    if (use.word.size() < 3) return "";
    if (!use.endsPhrase && (use.word.ends_with('s') || use.word.ends_with('x'))) return " _|Z";
    if (!use.endsPhrase && use.word.ends_with('t')) return " _|T";
    return use.word.ends_with('e') || use.word.ends_with("es") ? " _|AH" : "";
}

std::string dictionaryOf(Language language, const std::set<Use>& uses, const Pronunciations& pronunciations) {
    std::set<std::string> lines;
    for (const Use& use : uses) {
        const auto& exceptions = inFrontOfAWord.at(language);
        if (!use.endsPhrase && exceptions.contains(use.word)) {
            lines.insert(use.word + " " + exceptions.at(use.word));
            continue;
        }
        for (const auto& phones : pronunciations.at(spokenText(language, use))) {
            lines.insert(use.word + " " + phones + (language == Language::french ? frenchEnding(use) : ""));
        }
    }
    return Text::join({lines.begin(), lines.end()}, "\n") + "\n";
}

// The phrases fix the order of the words, so unigrams are enough: an article is spoken half of the time.
std::string languageModelOf(const std::set<Use>& uses, const Words& optionalWords) {
    Words words;
    for (const Use& use : uses) words.insert(use.word);
    std::string model = "\\data\\\nngram 1=" + std::to_string(words.size()) + "\n\n\\1-grams:\n";
    for (const auto& word : words) model += (optionalWords.contains(word) ? "-0.3 " : "0 ") + word + "\n";
    return model + "\n\\end\\\n";
}

// The ways of saying a line that the phoneme network listens for: as it stands and, if it begins with an article,
// without it.
std::vector<std::string> sayingsOf(const std::string& line, const Words& optionalWords) {
    std::vector<std::string> sayings{line};
    const std::size_t blank = line.find(' ');
    if (blank != std::string::npos && optionalWords.contains(line.substr(0, blank))) {
        sayings.push_back(line.substr(blank + 1));
    }
    const std::size_t apostrophe = line.find('\'');
    if (apostrophe != std::string::npos && apostrophe < line.find(' ') &&
        optionalWords.contains(line.substr(0, apostrophe + 1))) {
        sayings.push_back(line.substr(apostrophe + 1));
    }
    return sayings;
}

std::vector<std::string> linesOf(const Catalogue::Topic& theme) {
    const PhraseList list = phraseListOf(theme);
    std::vector<std::string> lines = list.words;
    lines.insert(lines.end(), list.sentences.begin(), list.sentences.end());
    return lines;
}

// Spanish is spoken with "c" and "z" as in Spain and as in Latin America.
std::vector<std::string> accentsOf(Language language) {
    if (language == Language::spanish) return {"", "es-419"};
    return {""};
}

// "LINE<tab>SAYING<tab>PHONEMES" per way of saying each line.
std::string phonemeDictionaryOf(Language language, const Catalogue::Topic& theme,
                                const std::vector<std::map<std::string, std::string>>& accents) {
    std::set<std::string> lines;
    for (const auto& line : linesOf(theme)) {
        for (const auto& saying : sayingsOf(line, articlesOf(language, theme))) {
            for (const auto& phonemes : accents) {
                lines.insert(line + "\t" + saying + "\t" + phonemes.at(Catalogue::respelled(language, saying)));
            }
        }
    }
    return Text::join({lines.begin(), lines.end()}, "\n") + "\n";
}

}  // namespace

PhraseList phraseListOf(const Catalogue::Topic& theme) {
    PhraseList list;
    for (const auto& word : theme.words) {
        list.words.push_back(lineOf(word.phrase));
        list.sentences.push_back(lineOf(word.sentence));
    }
    return list;
}

std::set<std::filesystem::path> buildSpeechModels(Language language, const std::filesystem::path& appFolder) {
    const auto& themes = Catalogue::themes(language);
    std::set<std::string> texts;
    for (const auto& theme : themes) {
        for (const Use& use : usesIn(language, theme)) texts.insert(spokenText(language, use));
    }
    const Pronunciations pronunciations = pronounce(language, texts);
    std::set<std::string> sayings;
    for (const auto& theme : themes) {
        for (const auto& line : linesOf(theme)) {
            for (const auto& saying : sayingsOf(line, articlesOf(language, theme))) {
                sayings.insert(Catalogue::respelled(language, saying));
            }
        }
    }
    std::vector<std::map<std::string, std::string>> phonemes;
    for (const auto& accent : accentsOf(language)) phonemes.push_back(phonemesFor(language, sayings, accent));

    SpeechModel model;
    for (const auto& theme : themes) {
        model = SpeechModel::shipped(appFolder, std::string(languageCode(language)), theme.key, 1);
        const auto uses = usesIn(language, theme);
        writeFile(model.phrases, phraseListOf(theme).text());
        writeFile(model.dictionary, dictionaryOf(language, uses, pronunciations));
        writeFile(model.languageModel, languageModelOf(uses, articlesOf(language, theme)));
        auto phonemeDictionary = model.dictionary;
        writeFile(phonemeDictionary.replace_extension(".ipa"), phonemeDictionaryOf(language, theme, phonemes));
    }
    // Every language gets the English model, the only one that Debian has, and some the phoneme network beside it.
    for (const auto& file : filesBelow(KIVOZAM_SPHINX_MODELS "/en-us/en-us")) {
        writeFile(model.acousticModel / file.filename(), readFile(file));
    }
    std::set<std::filesystem::path> copied;
    if (const auto both = heardByBoth.find(language); both != heardByBoth.end()) {
        const auto network = std::filesystem::path(KIVOZAM_PHONEME_MODELS) / both->second.file;
        writeFile(model.acousticModel / "phonemes.bin", readFile(network));
        writeFile(model.acousticModel / "limits.txt", both->second.limits);
        writeFile(model.acousticModel / "phonemeReward.txt", both->second.rewardPerPhoneme);
        writeFile(model.acousticModel / "phonemeWarps.txt", both->second.warps);
        copied.insert(network);
    }
    return copied;
}

bool isTunedOnPeople(Language language) {
    const auto both = heardByBoth.find(language);
    return both != heardByBoth.end() && both->second.isTunedOnPeople;
}

}  // namespace kz::pack
