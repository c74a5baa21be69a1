/*
 * Carries out one command line, which makes either a batch of videos in a folder or a single one
 * on the output stream. runCommand checks the words and picks the branch; for a batch, produce
 * sets up a Producer, adds the films and themes to it and then runs the jobs. The stream takes the
 * log of a batch but the bytes of a single video, so nothing else may be written to it in that
 * case.
 */
#include "record/Commands.h"

#include <ostream>
#include <thread>

#include "catalogue/Catalogue.h"
#include "platform/backends/posix/PosixFiles.h"
#include "record/Demonstration.h"
#include "record/Film.h"
#include "record/Producer.h"
#include "record/QuizStore.h"
#include "runtime/core/Text.h"

namespace kz::record {
namespace {

using pack::Path;

constexpr const char* usage = R"(Makes the videos of Kivo Zam from compiled content. docs/content.md says how.

These record what has changed into videos/EDITION of the build folder, where kivozam-pack publish finds it:
kivozam-record all EDITION                  the films, and the instruction videos of the finished themes
kivozam-record films EDITION
kivozam-record themes EDITION THEME...

These write one MP4 file to the standard output:
kivozam-record game EDITION THEME comp|exp LEVEL
kivozam-record film EDITION CLIP)";

// Where the app looks for it.
Path contentFolder() {
    return FolderLayout::standard("english").content.parent_path();
}

void produce(Language language, bool withFilms, const std::vector<std::string>& themes, std::ostream& log) {
    // The link leads to the running program whatever the working folder is. From
    // build/bin/kivozam-record, the videos go to build/videos.
    const Path self = std::filesystem::read_symlink("/proc/self/exe");
    const Path project = KIVOZAM_SOURCE_DIR;
    const Path videos = self.parent_path().parent_path() / "videos";
    if (withFilms && language == Language::english) {
        writeQuizStore(project / "content/films/quiz/videosQuiz_en.xml", {contentFolder(), language},
                       videos / editionName(language) / "store");
    }
    // hardware_concurrency may return 0 when the number is unknown, and at least one job must run.
    pack::Jobs jobs(std::max(1, toInt(std::thread::hardware_concurrency())), log);
    Producer producer({.project = project,
                       .content = contentFolder(),
                       .videos = videos,
                       .recorder = self,
                       .cache = pack::Cache::usualFolder()},
                      language, jobs);
    if (withFilms) producer.addFilms();
    for (const std::string& theme : themes) producer.addGames(theme);
    // Comes after everything has been added. The faults are thrown together afterwards, one to a
    // line.
    jobs.run();
    if (!jobs.faults().empty())
        throw std::runtime_error(Text::join({jobs.faults().begin(), jobs.faults().end()}, "\n"));
}

std::vector<std::string> finishedThemes(Language language) {
    std::vector<std::string> themes;
    for (const Catalogue::Topic& topic : Catalogue::themes(language)) {
        if (Catalogue::isFinished(topic.key)) themes.push_back(topic.key);
    }
    return themes;
}

}  // namespace

void runCommand(const std::vector<std::string>& words, std::ostream& out) {
    // The count is tested first because words[1] is read next, and the rest starts after it.
    // Comparing the name both ways accepts an edition only as editionName spells it.
    if (words.size() < 2 || editionName(languageOf(words[1])) != words[1]) throw std::runtime_error(usage);
    const std::string& command = words[0];
    const Language language = languageOf(words[1]);
    const std::vector<std::string> rest(words.begin() + 2, words.end());
    const pack::Layout content(contentFolder(), language);

    if (command == "all" && rest.empty()) {
        produce(language, true, finishedThemes(language), out);
    } else if (command == "films" && rest.empty()) {
        produce(language, true, {}, out);
    } else if (command == "themes" && !rest.empty()) {
        produce(language, false, rest, out);
    } else if (command == "game" && rest.size() == 3 && std::set<std::string>{"1", "2", "3"}.contains(rest[2])) {
        // The level is "1", "2" or "3" by now, so std::stoi cannot fail.
        out << Demonstration{language, rest[0], rest[1], std::stoi(rest[2])}.record(content);
    } else if (command == "film" && rest.size() == 1) {
        out << recordFilm(content.library({language, "films"}), rest[0]);
    } else {
        // A known command with the wrong number of words ends here too, such as "films" with a
        // theme after the edition.
        throw std::runtime_error(usage);
    }
    // Output may wait in a buffer, so a full disk can show as late as this. Without the check, a
    // video cut short would pass for a success.
    if (!out.flush()) throw std::runtime_error("cannot write the output");
}

}  // namespace kz::record
