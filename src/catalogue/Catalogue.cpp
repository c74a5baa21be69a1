/*
 * Turns tables into each language's topics and words. One table lists the themes of each edition,
 * and each theme has its own table with a column per language. The first call for a language reads
 * all its themes and keeps them for later lookups, while `title` goes back to the theme's table.
 */
#include "catalogue/Catalogue.h"

#include <algorithm>

#include "catalogue/Table.h"
#include "catalogue/Term.h"
#include "runtime/core/Text.h"

namespace kz::Catalogue {
namespace {

Table wordTable(std::string_view theme) {
    return Table("themes/" + std::string(theme) + "/words.tsv");
}

// The name is a row: an edition's, or `finished`.
std::vector<std::string> themeList(std::string_view name) {
    return Text::split(Table("editions.tsv").cell(name, "themes"), " ");
}

Topic readTopic(Language language, const std::string& theme) {
    const Table table = wordTable(theme);
    const auto cell = [&](const std::string& key) { return table.cell(key, languageCode(language)); };

    Topic topic{theme, cell("@character"), cell("@pattern"), cell("@question")};
    for (const Table::Row& row : table.rows()) {
        const std::string& key = row.front();
        // Passes over the heading, theme-wide rows such as `@pattern`, and a word's own sentences
        // such as `cat.request`, so a word's key can hold neither `@` nor `.`.
        const bool isWord = key != "key" && key.find_first_of("@.") == std::string::npos;
        // A word with an empty cell in this language is left out, so a theme's words can differ
        // between languages.
        if (!isWord || cell(key).empty()) continue;

        const Term term(language, key, cell(key));
        const auto sentence = [&](const std::string& kind) {
            // For `cat`, a filled `cat.sentence` wins over the theme's `@sentence`.
            const std::string own = cell(key + "." + kind);
            return term.inSentence(own.empty() ? cell("@" + kind) : own);
        };
        topic.words.push_back(
            {key, term.target(), term.spelling(), term.phrase(), sentence("sentence"), sentence("request")});
    }
    return topic;
}

// Read when first asked for, since the app only ever needs two of the languages.
template <Language language>
const std::vector<Topic>& edition() {
    // Each language has its own list, never changed once filled, so pointers into it stay good
    // while the program runs.
    static const std::vector<Topic> topics = [] {
        std::vector<Topic> read;
        for (const std::string& theme : themeList(editionName(language))) read.push_back(readTopic(language, theme));
        return read;
    }();
    return topics;
}

}  // namespace

const Word* Topic::find(std::string_view wordKey) const {
    // The result points into `words` and holds only while that vector is unchanged.
    const auto found = std::ranges::find(words, wordKey, &Word::key);
    return found == words.end() ? nullptr : &*found;
}

const std::vector<Topic>& themes(Language language) {
    if (language == Language::spanish) return edition<Language::spanish>();
    if (language == Language::french) return edition<Language::french>();
    return edition<Language::english>();
}

const Topic* find(Language language, std::string_view theme) {
    const std::vector<Topic>& topics = themes(language);
    const auto found = std::ranges::find(topics, theme, &Topic::key);
    return found == topics.end() ? nullptr : &*found;
}

std::string title(Language language, std::string_view theme) {
    // Needs no topic, so it also serves a theme that no edition lists.
    return wordTable(theme).cell("@title", languageCode(language));
}

const std::vector<std::string>& finishedThemes() {
    static const std::vector<std::string> finished = themeList("finished");
    return finished;
}

bool isFinished(std::string_view theme) {
    return std::ranges::find(finishedThemes(), theme) != finishedThemes().end();
}

}  // namespace kz::Catalogue
