/*
 * Finds out how texts are said, from the acoustic model's dictionary and from one run of espeak-ng
 * that answers a line per text. For English, pronounce asks the dictionary first and sends
 * espeak-ng only what is left, then has phonesFromIpa turn the phonemes into phones. phonemesFor
 * asks espeak-ng alone and hands its phonemes on unchanged. Answers belong to texts by position
 * only, so the lists must keep their order and length.
 */
#include "pack/speech/Pronouncer.h"

#include <QProcess>
#include <fstream>

#include "pack/speech/PhoneMap.h"
#include "runtime/core/Text.h"

namespace kz::pack {
namespace {

void lookUpEnglish(const std::set<std::string>& texts, Pronunciations& found) {
    std::ifstream dictionary(KIVOZAM_SPHINX_MODELS "/en-us/cmudict-en-us.dict");
    // A line is "tomato(2) T AH M AA T OW".
    for (std::string line; std::getline(dictionary, line);) {
        // Cutting at "(" files "tomato(2)" under "tomato", so that all variants of a word gather
        // in one set.
        const std::string word = line.substr(0, line.find_first_of(" ("));
        if (texts.contains(word)) found[word].insert(withEnglishAccents(line.substr(line.find(' ') + 1)));
    }
}

std::vector<std::string> phonemesOf(Language language, const std::vector<std::string>& texts, std::string voice = "") {
    // Happens when the English dictionary has every word; no process is started then.
    if (texts.empty()) return {};
    if (voice.empty()) voice = language == Language::english ? "en-us" : languageCode(language);
    QProcess espeak;
    espeak.start("espeak-ng", {"-q", "--ipa=1", "-v", QString::fromStdString(voice)});
    espeak.write(QByteArray::fromStdString(Text::join(texts, "\n") + "\n"));
    // espeak-ng reads until its input ends. Left open, it could keep the wait below, which has no
    // time limit, from returning.
    espeak.closeWriteChannel();
    espeak.waitForFinished(-1);
    auto lines = Text::split(Text::trimmed(espeak.readAllStandardOutput().toStdString()), "\n");
    // One line too many or too few would give later texts the phonemes of their neighbours. A
    // program that did not start leaves no output and ends here as well.
    if (lines.size() != texts.size() || lines.front().empty()) {
        throw std::runtime_error("espeak-ng gave no phonemes for the voice " + voice);
    }
    return lines;
}

}  // namespace

std::map<std::string, std::string> phonemesFor(Language language, const std::set<std::string>& texts,
                                               const std::string& voice) {
    const std::vector<std::string> list(texts.begin(), texts.end());
    const auto phonemes = phonemesOf(language, list, voice);
    std::map<std::string, std::string> found;
    for (std::size_t index = 0; index < list.size(); ++index) {
        // espeak-ng puts the name of a language in parentheses where it switches to it, which is
        // no phoneme.
        if (Text::contains(phonemes[index], "(")) {
            throw std::runtime_error("espeak-ng reads \"" + list[index] + "\" as " + phonemes[index] +
                                     "; respell it in content/respellings.tsv");
        }
        found[list[index]] = phonemes[index];
    }
    return found;
}

Pronunciations pronounce(Language language, const std::set<std::string>& texts) {
    Pronunciations found;
    if (language == Language::english) lookUpEnglish(texts, found);

    // For a language other than English nothing has been found yet, so this takes all the texts.
    std::vector<std::string> missing;
    std::ranges::copy_if(texts, std::back_inserter(missing),
                         [&found](const auto& text) { return !found.contains(text); });
    const auto phonemes = phonemesOf(language, missing);
    for (std::size_t index = 0; index < missing.size(); ++index) {
        if (Text::contains(phonemes[index], "(")) {
            throw std::runtime_error("espeak-ng reads \"" + missing[index] + "\" as " + phonemes[index] +
                                     "; respell it in content/respellings.tsv");
        }
        found[missing[index]].insert(phonesFromIpa(phonemes[index], languageCode(language)));
    }
    return found;
}

}  // namespace kz::pack
