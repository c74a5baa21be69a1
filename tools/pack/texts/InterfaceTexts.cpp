/*
 * Reads texts worded in six languages from the .txt files below a folder, fits them to one edition
 * and gives them out singly or as one XML document per language. The constructor does all the work
 * that changes anything: read gathers the entries of each file, then a pass over them reports
 * missing wordings and fills in the placeholders. Mistakes in the sources are collected instead of
 * thrown, so one run shows them all. That pass also leaves each entry with a wording in every
 * language, if only an empty one, and xml relies on this.
 */
#include "pack/texts/InterfaceTexts.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "runtime/core/Text.h"

namespace kz::pack {
namespace {

// With a no-break space, so that a wrapped sentence never parts the name.
constexpr const char* appName = "Kivo\u00A0Zam";

// In the order of InterfaceTexts::languages.
const std::map<std::string, std::array<const char*, 6>> taughtLanguageNames{
    {"spanish", {"Spanisch", "Spanish", "español", "espagnol", "spagnolo", "espanhol"}},
    {"french", {"Französisch", "French", "francés", "français", "francese", "francês"}},
    {"english", {"Englisch", "English", "inglés", "anglais", "inglese", "inglês"}},
};

// Each part of an id becomes the name of an XML element.
bool isId(const std::string& id) {
    return std::ranges::all_of(Text::split(id, "."), [](const std::string& part) {
        // XML allows no name to start with a digit or "-", so "PopUps.2nd" is refused. The casts
        // matter because the character functions are undefined for negative values, which the
        // bytes of an "é" can be.
        return !part.empty() && !std::isdigit(static_cast<unsigned char>(part[0])) && part[0] != '-' &&
               std::ranges::all_of(part, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
    });
}

}  // namespace

InterfaceTexts::InterfaceTexts(const Path& folder, const std::string& edition) {
    for (const Path& file : filesBelow(folder, ".txt")) read(file);
    for (auto& [id, entry] : entries) {
        for (std::size_t index = 0; index < languages.size(); ++index) {
            const std::string language(languages[index]);
            // Creates the wording if the source has none, so that xml finds one for each language.
            std::string& text = entry.wordings[language];
            if (text.empty()) found.push_back(entry.place.text() + ": '" + id + "' has no text in '" + language + "'");
            // The index ties both arrays together, so a new language needs its place in each. For
            // "french" and "it", "{taught}" becomes "francese" and "{TAUGHT}" becomes "FRANCESE".
            const std::string taught = taughtLanguageNames.at(edition)[index];
            text = Text::replaceAll(text, "{taught}", taught);
            text = Text::replaceAll(text, "{Taught}", Text::capitalized(taught));
            text = Text::replaceAll(text, "{TAUGHT}", Text::upper(taught));
            text = Text::replaceAll(text, "{app}", appName);
        }
    }
}

void InterfaceTexts::read(const Path& file) {
    // Takes the wordings under an id that was refused: they are still checked, but reach no entry.
    Entry refused;
    Entry* entry = nullptr;
    std::string* wording = nullptr;
    Place place{file, 0};
    const auto fault = [&](const std::string& message) { found.push_back(place.text() + ": " + message); };

    for (const std::string& written : Text::split(readFile(file), "\n")) {
        ++place.line;
        const std::string line = Text::trimmed(written);
        // Without a colon this is the whole line, by which the branch for wordings knows that it
        // is none.
        const std::string language = line.substr(0, line.find(':'));
        // Only a "#" in the first column starts a comment; an indented one is text. Neither
        // comments nor empty lines end a wording, so an indented line after them still continues
        // it.
        if (line.empty() || written.starts_with('#')) continue;
        if (written.starts_with(' ') && wording) {
            *wording += " " + line;
        } else if (line.starts_with('[') && line.ends_with(']')) {
            const std::string id = line.substr(1, line.size() - 2);
            // Points at the spare entry until the id proves valid and new.
            entry = &(refused = {});
            wording = nullptr;
            if (!isId(id)) {
                fault("'" + id + "' is not an id such as PopUps.yes");
            } else if (const auto [first, isNew] = entries.try_emplace(id, Entry{place}); isNew) {
                entry = &first->second;
            } else {
                // The first definition stands, and the wordings of this one go to the spare entry.
                fault("'" + id + "' is also defined at " + first->second.place.text());
            }
        } else if (entry && language != line && std::ranges::count(languages, language) > 0) {
            if (entry->wordings.contains(language)) fault("this text has a line for '" + language + "' already");
            // The later of two lines for a language wins. The pointer lets indented lines extend
            // it: "en: Hello" and then " world" make "Hello world".
            wording = &(entry->wordings[language] = Text::trimmed(line.substr(language.size() + 1)));
        } else {
            fault("expected [Section.key], or a language and its text such as 'en: Hello'");
        }
    }
}

std::string InterfaceTexts::shown(const std::string& id, const std::string& language) const {
    const auto entry = entries.find(id);
    if (entry == entries.end() || !entry->second.wordings.contains(language)) {
        throw std::runtime_error("unknown text '" + id + ":" + language + "'");
    }
    // Only here does "{br}" become a line break; xml passes it on as written.
    return Text::replaceAll(entry->second.wordings.at(language), "{br}", "\n");
}

Bytes InterfaceTexts::xml(std::string_view language) const {
    pugi::xml_document document;
    const pugi::xml_node root = document.append_child("root");
    for (const auto& [id, entry] : entries) {
        pugi::xml_node node = root;
        for (const std::string& part : Text::split(id, ".")) {
            // Reuses an element that is there, so "PopUps.yes" and "PopUps.no" share one "PopUps".
            node = node.child(part.c_str()) ? node.child(part.c_str()) : node.append_child(part.c_str());
        }
        node.text() = entry.wordings.find(language)->second.c_str();
    }
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

}  // namespace kz::pack
