/*
 * Turns the words of a sound line into a description, and lists the voices that a theme's words
 * need. Both only describe: nothing is synthesised here, and the language decides which text or
 * which catalogue topic is taken.
 */
#include "pack/audio/SoundDescription.h"

#include <stdexcept>

#include "catalogue/Catalogue.h"
#include "pack/source/SourceLine.h"

namespace kz {

using Kind = SoundDescription::Kind;

SoundDescription describeSound(const std::vector<std::string>& arguments, Language language) {
    if (!arguments.empty() && arguments.front() == "say") {
        const std::string prefix = std::string(languageCode(language)) + "=";
        for (const std::string& argument : arguments) {
            // The first match wins: for the prefix "es=", the argument "es=hola" gives the text
            // hola.
            if (argument.starts_with(prefix))
                return {Kind::speech, pack::unquoted(argument.substr(prefix.size())), language};
        }
        throw std::runtime_error("the sound has no text " + prefix + "\"...\"");
    }
    if (arguments.size() == 2 && arguments.front() == "music") return {Kind::music, arguments.back()};
    // A word alone is always an effect, even if that word is "music".
    if (arguments.size() == 1) return {Kind::effect, arguments.front()};
    throw std::runtime_error(R"(a sound is EFFECT, music SCORE or say es="..." fr="..." en="...")");
}

std::vector<NamedSound> themeVoices(const std::string& theme, const std::string& library, Language language) {
    const Catalogue::Topic* topic = Catalogue::find(language, theme);
    if (!topic)
        throw std::runtime_error("the " + std::string(editionName(language)) + " edition has no theme " + theme);

    std::vector<NamedSound> voices;
    const auto add = [&](const std::string& name, const std::string& text) {
        // For the theme farm and the word cow, the library "comp" gets farm_comp_1_cow and
        // farm_comp_3_cow.
        voices.push_back({theme + "_" + name, {Kind::speech, text, language}});
    };
    // This library gets one voice for the whole theme, the others get two for each word. An
    // unknown library name gives an empty list.
    if (library == "exp") add("exp_3_question", topic->question);
    for (const Catalogue::Word& word : topic->words) {
        if (library == "comp") {
            add("comp_1_" + word.target, word.phrase);
            add("comp_3_" + word.target, word.request);
        } else if (library == "kivobook") {
            add("sound_" + word.target, word.phrase);
            add("soundlong_" + word.target, word.sentence);
        }
    }
    return voices;
}

}  // namespace kz
