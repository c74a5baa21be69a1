#include "record/Producer.h"

#include "catalogue/Catalogue.h"
#include "pack/audio/Studio.h"
#include "record/Demonstration.h"
#include "record/Film.h"
#include "runtime/core/Text.h"

namespace kz::record {
namespace {

using pack::Path;

constexpr int levels = 3;

// By what files hold and not by their times: libraries are often compiled again to the same bytes.
std::string stateOf(const std::vector<Path>& sources) {
    std::string state;
    for (const Path& source : sources) {
        for (const Path& file : is_directory(source) ? pack::filesBelow(source) : std::vector{source}) {
            state += pack::hashOf(pack::readFile(file));
        }
    }
    return pack::hashOf(state);
}

}  // namespace

Producer::Producer(Places places, Language language, pack::Jobs& jobs)
    : places(std::move(places)),
      language(language),
      jobs(jobs),
      recorderState(stateOf({this->places.project / "tools/record"})) {}

void Producer::addFilms() {
    const Path library = layout.library({language, "films"});
    const std::string state = stateOf({library});
    for (const Film& film : listedFilms(places.project / "content/films/films.txt", language)) {
        add(film.destination, {"film", film.clip}, state);
    }
}

void Producer::addGames(const std::string& theme) {
    // Beside the game's own library, all of the content that its videos show or that decides what they show: the
    // screens and the bar around the game, the letters of its numbers, its sounds, its word book, whose pictures and
    // voices it shows and plays, and what the recogniser knows of the theme, which decides when the stand-in child
    // is heard.
    std::vector<Path> shown{layout.library({language, "menu"}), layout.library({language, "interface"}),
                            places.content / "fonts", layout.localAssets() / "sounds",
                            layout.library({language, "kivobook", theme})};
    std::ranges::move(speechOf(theme), std::back_inserter(shown));
    const std::string shared = stateOfGameCode(theme) + stateOf(shown);
    for (const char* type : pack::gameTypes) {
        const Path library = layout.library({language, type, theme});
        if (!exists(library)) continue;
        const std::string state = shared + stateOf({library});
        for (int level = 1; level <= levels; ++level) {
            add(Demonstration{language, theme, type, level}.fileName(), {"game", theme, type, std::to_string(level)},
                state);
        }
    }
}

void Producer::add(const Path& file, std::vector<std::string> command, const std::string& state) {
    const std::string edition(editionName(language));
    command.insert(command.begin() + 1, edition);
    const std::string key = Text::join(command, " ") + recorderState + state;
    command.insert(command.begin(), places.recorder);
    jobs.add(edition + ": " + file.filename().string(), [=, this] {
        try {
            const auto record = [&] { return audio::Studio::run(command); };
            pack::writeFile(places.videos / edition / file, pack::Cache(places.cache).remember("video", key, record));
        } catch (const std::exception& error) {
            throw std::runtime_error(edition + "/" + file.string() + ": " + error.what());
        }
    });
}

// The acoustic model, and the dictionary and language model of this theme alone, not those of the others.
std::vector<Path> Producer::speechOf(const std::string& theme) const {
    std::vector<Path> files;
    if (const Path dictionary = layout.application() / "dictionaries" / (theme + ".txt"); exists(dictionary)) {
        files.push_back(dictionary);
    }
    for (const Path& file : pack::filesBelow(layout.application() / "acousticModelAndroid")) {
        if (file.parent_path().filename() != "arpa" || file.stem() == theme) files.push_back(file);
    }
    return files;
}

// Not the whole program: that would have every video recorded again after any change to any screen.
std::string Producer::stateOfGameCode(const std::string& theme) const {
    std::set<Path> sources{places.project / "tests/players"};
    for (const auto& entry : std::filesystem::directory_iterator(places.project / "src/app/activities")) {
        const std::string name = entry.path().filename();
        if (name == theme || !Catalogue::find(Language::english, name)) sources.insert(entry.path());
    }
    return stateOf({sources.begin(), sources.end()});
}

}  // namespace kz::record
