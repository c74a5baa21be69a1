/*
 * Turns the .clips statements of one library into its data. The constructor reads the statements,
 * then the caller adds clips and images, which gather in the library and on the picture shelf.
 * finish() bakes the shelf into the library, checks it and hands it over, so nothing can be added
 * after it. Sounds are only described here, to be made elsewhere and joined by name.
 */
#include "pack/build/LibraryBuilder.h"

#include <algorithm>

#include "catalogue/Catalogue.h"
#include "runtime/core/Text.h"
#include "runtime/library/LibraryCheck.h"

namespace kz::pack {
namespace {

// The sides of the square pictures, in design units.
constexpr double bigWordSide = 320;
constexpr double smallWordSide = 100;
constexpr double characterSide = 260;
constexpr double themeIconSide = 100;

}  // namespace

// The header's order of members matters: the shelf needs the plan, and the compiler needs the
// library and the reader. The compiler also keeps a callback bound to this object, so a copied or
// moved builder would still call the old one.
LibraryBuilder::LibraryBuilder(const Workshop& workshop, const InterfaceTexts& texts, LibraryPlan wanted)
    : workshop(workshop),
      plan(std::move(wanted)),
      reader(finder, shelf, texts, plan.theme, plan.unit()),
      compiler(library, reader, std::bind_front(&LibraryBuilder::list, this), plan.unit()) {
    // A library without a theme leaves "theme" and "type" undefined.
    Variables variables{{"edition", std::string(editionId(plan.language))}};
    if (!plan.theme.empty()) variables.insert({{"theme", plan.theme}, {"type", plan.type}});
    products = compiler.read(plan.sources(workshop), variables);
}

// Uses nothing but the plan, so it can already answer while the constructor is reading the
// sources.
std::vector<std::string> LibraryBuilder::list(const std::string& name) const {
    constexpr std::string_view wordsOf = "@words:";
    std::vector<std::string> items;
    if (name == "@languages") {
        items.assign(InterfaceTexts::languages.begin(), InterfaceTexts::languages.end());
    } else if (name == "@editions") {
        for (const Language language : allLanguages) items.emplace_back(editionId(language));
    } else if (name == "@themes") {
        for (const auto& topic : Catalogue::themes(plan.language)) items.push_back(topic.key);
    } else if (name == "@words" || name.starts_with(wordsOf)) {
        // "@words" means the library's own theme, and "@words:fruits" is cut after its 7th
        // character to give "fruits".
        const std::string theme = name == "@words" ? plan.theme : name.substr(wordsOf.size());
        const Catalogue::Topic* topic = Catalogue::find(plan.language, theme);
        // A theme that this edition lacks is looked up among the English ones.
        if (!topic) topic = Catalogue::find(Language::english, theme);
        if (!topic) throw std::runtime_error("'" + name + "' names no theme; write @words:THEME");
        for (const auto& word : topic->words) items.push_back(word.key);
    } else {
        throw std::runtime_error("unknown list '" + name + "'");
    }
    return items;
}

// Returns copies, because callers take words out of the statements while `products` must stay
// whole for the next call.
std::vector<Statement> LibraryBuilder::statements(std::string_view keyword) const {
    std::vector<Statement> found;
    std::ranges::copy_if(products, std::back_inserter(found), [&](auto& one) { return one.keyword() == keyword; });
    return found;
}

Path LibraryBuilder::ownFolder() const {
    return plan.theme.empty() ? workshop.content / plan.type : workshop.themeFolder(plan.theme);
}

std::vector<std::string> LibraryBuilder::clipNames() const {
    std::vector<std::string> names;
    for (Statement& clip : statements("clip")) names.push_back(clip.takeWord("a name"));
    return names;
}

void LibraryBuilder::addImage(const std::string& name, const std::string& picture, double side) {
    shelf.addImage(name, finder.find(picture, {{ownFolder()}, plan.theme}), Point{side, side});
    imageNames.push_back(name);
}

// A missing picture is passed over only while its theme is unfinished. For a finished theme the
// search goes ahead, and an error is reported against the theme's pictures.txt.
void LibraryBuilder::addListedImage(const std::string& name, const std::string& theme, const std::string& key,
                                    double side) {
    if (!finder.hasWord(theme, key) && !Catalogue::isFinished(theme)) return;
    const Place place{workshop.themeFolder(theme) / "pictures.txt"};
    blaming(place.text(), [&] { addImage(name, "word:" + theme + "/" + key, side); });
}

std::vector<std::string> LibraryBuilder::addImages() {
    for (Statement& image : statements("image")) {
        // The name is taken from a copy, since readImage() needs the statement with its name still
        // in it.
        imageNames.push_back(Statement(image).takeWord("a name"));
        blaming(image.where(), [&] { reader.readImage(image); });
    }
    if (plan.type == "interface") {
        // These names are built by pattern and have no image statement: theme fruits gives
        // fruits_perso and fruits_theme.
        for (const std::string& theme : list("@themes")) {
            addListedImage(theme + "_perso", theme, "@character", characterSide);
            addListedImage(theme + "_theme", theme, "@icon", themeIconSide);
        }
    } else if (plan.type == "kivobook") {
        // Each word is added in two sizes, so a key apple in fruits gives fruits_big_apple and
        // fruits_small_apple.
        for (const std::string& key : list("@words")) {
            addListedImage(plan.theme + "_big_" + key, plan.theme, key, bigWordSide);
            addListedImage(plan.theme + "_small_" + key, plan.theme, key, smallWordSide);
        }
    }
    // Includes the names from earlier calls of addImage().
    return imageNames;
}

std::vector<NamedSound> LibraryBuilder::sounds() const {
    const Catalogue::Topic* topic = Catalogue::find(plan.language, plan.theme);
    // The voices come first, so that the sounds declared below are checked against them too.
    auto all = topic ? themeVoices(plan.theme, plan.type, plan.language) : std::vector<NamedSound>{};
    const std::string prefix = plan.theme + "_" + plan.type + "_";

    for (Statement& statement : statements("sound")) {
        blaming(statement.where(), [&] {
            std::string name = statement.takeWord("a name");
            // A game asks for an effect that is called like one of its words by that word's translation.
            const auto* word = topic && name.starts_with(prefix) ? topic->find(name.substr(prefix.size())) : nullptr;
            // If the word apple has the target "manzana", fruits_comp_apple becomes
            // fruits_comp_manzana. The test for duplicates must follow, as the new name is the one
            // that could clash.
            if (word) name = prefix + word->target;
            if (std::ranges::count(all, name, &NamedSound::name) > 0) {
                throw std::runtime_error("there is a sound '" + name + "' already");
            }
            std::vector<std::string> arguments;
            // The first argument is the name, already taken above; the rest describe the sound,
            // without their quotes.
            for (const std::string& argument : std::span(statement.arguments()).subspan(1)) {
                arguments.push_back(Text::replaceAll(argument, "\"", ""));
            }
            all.push_back({name, describeSound(arguments, plan.language)});
            // This throws for an unknown effect or score, here where the line is known.
            workshop.sounds.fingerprint(all.back().description);
        });
    }
    return all;
}

// Baking comes before the check, so that the check sees the pictures too. The library is moved
// out, so this can be called only once.
LibraryData LibraryBuilder::finish() {
    shelf.bakeInto(library);
    blaming(ownFolder().string(), [&] { checkLibrary(library); });
    return std::move(library);
}

std::set<Path> LibraryBuilder::foldersRead() const {
    std::set<Path> folders = finder.foldersRead();
    // Added even if no picture came from it, so that a new file there outdates the library's
    // stamp.
    folders.insert(ownFolder());
    return folders;
}

}  // namespace kz::pack
