/*
 * Parses the arguments of kivozam-pack, sets up Qt and a Workshop, and hands the command to
 * runPreview or runBuild. A preview writes chosen items of one library to an image file; build and
 * publish go edition by edition through EditionBuilder, Publisher and a shared Jobs object, whose
 * faults are thrown as one message at the end. The helpers throw on bad input, and runCommand
 * turns a std::exception into a message on the error stream and exit status 1.
 */
#include "pack/Commands.h"

#include <QLoggingCategory>
#include <ostream>
#include <thread>

#include "catalogue/Catalogue.h"
#include "pack/build/EditionBuilder.h"
#include "pack/build/Publisher.h"
#include "pack/preview/Preview.h"
#include "pack/source/Arithmetic.h"
#include "pack/source/Statement.h"
#include "platform/backends/qt/QtApplication.h"
#include "runtime/core/Text.h"

namespace kz::pack {
namespace {

constexpr const char* usage = R"(Compiles the content of Kivo Zam. docs/content.md describes the sources.

kivozam-pack build [EDITION...]      compiles what has changed, then publishes; all three editions by default
    --only NAME,...                  just these libraries or themes
    --no-publish                     leaves the last step for later
kivozam-pack publish [EDITION...]    places the videos and lays out the file store with its checksum lists
    --videos DIR                     the recordings (default: videos in the build folder)
    --draft                          also unfinished themes, with stand-ins for missing games and videos
    --out DIR                        for both commands (default: share/kivozam in the build folder)

kivozam-pack preview LIBRARY [ITEM...] --out FILE.png
    LIBRARY is menu, interface, pet, splash, films, THEME-comp, THEME-exp, or THEME for its word pictures.
    ITEM is CLIP (each label), CLIP:LABEL or CLIP: (as it plays), a pattern such as '*_perso', or any picture.
    --edition NAME   --frames N   --columns N   --width PIXELS   --background #rrggbb   --blind

For every command: --content DIR   --jobs N
)";

const std::set<std::string> flagNames{"--draft", "--no-publish", "--blind", "--help"};
const std::set<std::string> optionNames{"--only",    "--videos", "--out",  "--edition",    "--frames",
                                        "--columns", "--width",  "--jobs", "--background", "--content"};

struct Arguments {
    // Sorts the arguments in one pass: whatever does not start with "--" is a word, and an option
    // with a value takes the next argument as it stands, even one that starts with "--". When an
    // option is repeated, the last value counts.
    explicit Arguments(const std::vector<std::string>& all) {
        for (auto word = all.begin(); word != all.end(); ++word) {
            if (!word->starts_with("--")) {
                words.push_back(*word);
            } else if (flagNames.contains(*word)) {
                // Indexing creates the entry with an empty value, which is all that has() needs.
                options[*word];
            } else if (!optionNames.contains(*word)) {
                throw std::runtime_error("unknown option " + *word);
            } else if (word + 1 == all.end()) {
                throw std::runtime_error(*word + " needs a value");
            } else {
                options[*word] = *(word + 1);
                ++word;
            }
        }
    }

    [[nodiscard]] bool has(const std::string& name) const { return options.contains(name); }
    [[nodiscard]] std::string text(const std::string& name, const std::string& otherwise) const {
        return has(name) ? options.at(name) : otherwise;
    }
    [[nodiscard]] int count(const std::string& name, int otherwise) const {
        // A given number below 1 is raised to 1, while `otherwise` is passed on as it is.
        return has(name) ? std::max(1, toInt(numberOf(options.at(name)))) : otherwise;
    }

    std::vector<std::string> words;
    std::map<std::string, std::string> options;
};

Language editionNamed(const std::string& name) {
    // The language is turned back into its name and compared, so a name that does not survive the
    // round trip is refused, whatever languageOf makes of it.
    if (editionName(languageOf(name)) != name) throw std::runtime_error("unknown edition " + name);
    return languageOf(name);
}

LibraryPlan libraryNamed(Language language, const std::string& name) {
    for (const LibraryPlan& plan : librariesOf(language)) {
        // A name fits as it stands or with "-kivobook" added, so "zoo" also finds "zoo-kivobook".
        // The first plan that fits wins.
        if (plan.name() == name || plan.name() == name + "-kivobook") return plan;
    }
    throw std::runtime_error("the " + std::string(editionName(language)) + " edition has no library " + name);
}

void runPreview(const Workshop& workshop, const Arguments& arguments, std::ostream& out) {
    if (arguments.words.size() < 2 || !arguments.has("--out"))
        throw std::runtime_error("preview needs a library and --out");
    // The command itself is words[0], so the library is words[1] and the items start at index 2;
    // there may be none.
    PreviewRequest request{libraryNamed(editionNamed(arguments.text("--edition", "english")), arguments.words[1]),
                           {arguments.words.begin() + 2, arguments.words.end()}};
    // Each fallback is the value that the request already holds, which leaves the defaults to
    // PreviewRequest.
    request.snapshots = arguments.count("--frames", request.snapshots);
    request.sheet.width = arguments.count("--width", request.sheet.width);
    request.sheet.columns = arguments.count("--columns", request.sheet.columns);
    request.sheet.blind = arguments.has("--blind");
    if (arguments.has("--background")) request.sheet.background = colorOf(arguments.options.at("--background"));
    writeFile(arguments.options.at("--out"), preview(workshop, request, out));
}

void runBuild(const Workshop& workshop, const Arguments& arguments, std::ostream& out) {
    // Takes the folder above the one that holds the running program: /b/bin/kivozam-pack gives /b,
    // and so /b/share/kivozam for the output. The link under /proc is a feature of Linux.
    const Path buildFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    const Path output = arguments.text("--out", buildFolder / "share/kivozam");
    const Publisher::Options publishing{arguments.text("--videos", buildFolder / "videos"), arguments.has("--draft")};

    std::vector<Language> languages;
    // Every name is resolved before any work starts, so a misspelt edition stops the command
    // before anything is built.
    for (const std::string& name : std::span(arguments.words).subspan(1)) languages.push_back(editionNamed(name));
    if (languages.empty()) languages.assign(allLanguages.begin(), allLanguages.end());
    std::set<std::string> only;
    for (const std::string& name : Text::split(arguments.text("--only", ""), ",")) {
        // Called for its exception alone: a name that the English edition lacks stops the run
        // here, whichever editions were asked for. Empty and repeated names are passed over, so a
        // trailing comma does no harm.
        if (!name.empty() && only.insert(name).second) libraryNamed(Language::english, name);
    }

    // hardware_concurrency gives 0 when it cannot tell, hence the lower bound.
    Jobs jobs(arguments.count("--jobs", std::max(1, toInt(std::thread::hardware_concurrency()))), out);
    for (const Language language : languages) {
        if (arguments.words[0] == "build") EditionBuilder(workshop, output, language, jobs).build(only);
        if (arguments.has("--no-publish")) continue;
        // The job refers to `language` of this turn of the loop, so it has to run before the next
        // turn begins.
        jobs.add("", [&] { Publisher(workshop, output, language, publishing).publish(); });
        jobs.run();
    }
    // Looked at after the last edition, so a recorded fault does not by itself keep the other
    // editions from their turn.
    if (!jobs.faults().empty())
        throw std::runtime_error(Text::join({jobs.faults().begin(), jobs.faults().end()}, "\n"));
}

}  // namespace

int runCommand(const std::vector<std::string>& given, std::ostream& out, std::ostream& errors) {
    try {
        const Arguments arguments(given);
        if (arguments.has("--help") || arguments.words.empty()) {
            out << usage;
            // Showing the usage is a success (0) when it was asked for and a failure (1) when no
            // command was given.
            return !arguments.has("--help");
        }
        const std::string& command = arguments.words[0];
        // Has to be checked here, because runBuild publishes for any command, whether or not it is
        // "build".
        if (command != "build" && command != "publish" && command != "preview") {
            throw std::runtime_error("unknown command " + command);
        }
        // Whatever Qt cannot read in a drawing shows in the comparison, and is dealt with there.
        QLoggingCategory::setFilterRules("*.warning=false");
        // Declared before the workshop and therefore destroyed after it.
        const auto qt = startQt(Display::none);
        const Path project = KIVOZAM_SOURCE_DIR;
        // canonical throws for a folder that does not exist, so a wrong --content ends here.
        const Workshop workshop(std::filesystem::canonical(arguments.text("--content", project / "content")),
                                project / "node_modules", Cache::usualFolder());
        command == "preview" ? runPreview(workshop, arguments, out) : runBuild(workshop, arguments, out);
        return 0;
    } catch (const std::exception& error) {
        errors << error.what() << std::endl;
        return 1;
    }
}

}  // namespace kz::pack
