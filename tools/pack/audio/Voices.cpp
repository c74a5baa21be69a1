/*
 * Finds a recording for each text or has one synthesised, then decodes, trims and levels them all
 * together. Recordings are indexed once, under a simplified form of their file names, and texts
 * are simplified in the same way for the search. English goes to festival, other languages to
 * espeak-ng, both with the respelled text.
 */
#include "pack/audio/Voices.h"

#include "catalogue/Catalogue.h"
#include "pack/source/SourceError.h"
#include "runtime/core/Text.h"

namespace kz::audio {
namespace {

constexpr double voiceDecibels = -17;
// Both a little slower than usual, for learners.
constexpr const char* espeakWordsPerMinute = "140";
constexpr const char* festivalSetUp =
    "(voice_cmu_us_slt_arctic_hts)\n"
    "(set! hts_engine_params (append hts_engine_params '((\"-r\" 0.88))))\n";

// "Hello, cow!" becomes "hello cow", so punctuation and capitals in a text do not keep it from its
// recording.
std::string recordingName(std::string_view text) {
    std::string name = Text::lower(text);
    for (const char* mark : {"¿", "?", "¡", "!", ",", "."}) name = Text::replaceAll(name, mark, "");
    return Text::trimmed(Text::replaceAll(name, "  ", " "));
}

std::string festivalCommand(const std::string& text, const pack::Path& file) {
    // Backslashes are doubled first; the other way round, those put before the quotes would be
    // doubled too.
    const auto literal = [](const std::string& plain) {
        return '"' + Text::replaceAll(Text::replaceAll(plain, "\\", "\\\\"), "\"", "\\\"") + '"';
    };
    return "(utt.save.wave (utt.synth (Utterance Text " + literal(text) + ")) " + literal(file) + " 'riff)\n";
}

void speakWithEspeak(Language language, const std::string& text, const pack::Path& file) {
    // With -x espeak-ng prints the phonemes while it writes the file, and "--" keeps a text that
    // starts with a dash from being read as an option.
    const Bytes phonemes = Studio::run({"espeak-ng", "-v", std::string(languageCode(language)), "-s",
                                        espeakWordsPerMinute, "-x", "-w", file, "--", text});
    // espeak-ng puts this mark where it switches to English pronunciation within a text of another
    // language.
    if (Text::contains(phonemes, "(en)")) {
        throw std::runtime_error("\"" + text + "\" would be read as English (" + Text::trimmed(phonemes) +
                                 "); add the word to content/respellings.tsv");
    }
}

}  // namespace

Voices::Voices(const pack::Path& folder) {
    for (const Language language : allLanguages) {
        for (const pack::Path& file : pack::filesBelow(folder / languageCode(language))) {
            // If two files simplify to the same name, the last in sorted order counts.
            recordings[{language, recordingName(file.stem().string())}] = file;
        }
    }
}

std::optional<pack::Path> Voices::recordingOf(Language language, const std::string& text) const {
    const auto found = recordings.find({language, recordingName(text)});
    return found == recordings.end() ? std::nullopt : std::optional(found->second);
}

Bytes Voices::ingredients(Language language, const std::string& text) const {
    // The recording's bytes count, not its name, so replacing the file changes the fingerprint.
    // Without a recording, a new respelling of the text does.
    if (const auto recording = recordingOf(language, text)) return pack::readFile(*recording);
    return std::string(languageCode(language)) + " " + Catalogue::respelled(language, text);
}

std::vector<Samples> Voices::speak(Language language, const std::vector<std::string>& texts, Studio& studio) const {
    std::vector<pack::Path> files;
    std::string festivalScript;
    for (const std::string& text : texts) {
        const auto recording = recordingOf(language, text);
        // The reference holds only until the next emplace_back, so it is used up within this
        // round.
        const pack::Path& file = files.emplace_back(recording.value_or(studio.newFile(".wav")));
        if (recording) continue;
        const std::string readable = Catalogue::respelled(language, text);
        if (language == Language::english) {
            // English texts are collected into one script, so festival starts once for the whole
            // batch.
            festivalScript += festivalCommand(readable, file);
        } else {
            speakWithEspeak(language, readable, file);
        }
    }
    // This must come before decoding, which reads the files that festival writes. The script is
    // empty when no English text needs synthesis.
    if (!festivalScript.empty()) {
        Studio::run({"festival", "-b", studio.newFile(".scm", festivalSetUp + festivalScript)});
    }

    std::vector<Samples> voices = studio.decode(files);
    for (std::size_t i = 0; i < voices.size(); ++i) {
        // Trimming comes first, so that the loudness is set on just what is kept.
        trim(voices[i]);
        pack::blaming('"' + texts[i] + '"', [&] { setLoudness(voices[i], voiceDecibels); });
    }
    return voices;
}

}  // namespace kz::audio
