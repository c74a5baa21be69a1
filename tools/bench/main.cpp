/*
 * Runs the registered groups of measurements in fresh processes and prints one row per figure. The
 * first process walks the groups and, at an apart, starts a program with the piece's path; that
 * child walks the same groups, entering only bodies on the way, measures its piece and exits. An
 * apart met while measuring starts a further process in turn. Children share the output, but their
 * verdict returns only as an exit status, gathered in missed. The path and the target steer this
 * walk, so a piece must have the same name in parent and child.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "Bench.h"
#include "catalogue/Catalogue.h"

namespace kz::Bench {
namespace {

// Once true it stays true for this process, whose exit status hands it on to the parent.
bool missed = false;

void addRow(const std::string& figure, double value, const char* relation, double target, const std::string& unit,
            bool met) {
    std::printf("%-58s %9.2f  %2s %-6g %-10s %s\n", figure.c_str(), value, relation, target, unit.c_str(),
                met ? "ok" : "MISSED");
    missed = missed || !met;
}

// The nesting of `apart` that leads here, such as "games/colors comp".
std::vector<std::string> path;
// In a process started for one piece of measuring, that piece, until it is reached.
std::optional<std::string> target;

std::string joinedPath() {
    std::string joined;
    for (const std::string& name : path) joined += (joined.empty() ? "" : "/") + name;
    return joined;
}

// The program again, or another one, which goes through the groups up to the piece and measures only that one.
bool measuredInFreshProcess(const std::string& piece, std::string program) {
    // The child writes to the same output, so rows still buffered here would come out after its
    // own.
    std::fflush(stdout);
    // The arguments must be writable characters, hence these local copies.
    std::string flag = "--apart";
    std::string name = piece;
    std::array arguments{program.data(), flag.data(), name.data(), static_cast<char*>(nullptr)};
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) return false;
    int status = 0;
    if (waitpid(child, &status, 0) != child) return false;
    // Such a child has no exit status of its own. It counts as missed, like one that could not be
    // started.
    if (WIFSIGNALED(status)) std::fprintf(stderr, "%s: ended by signal %d\n", piece.c_str(), WTERMSIG(status));
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

}  // namespace

void apart(const std::string& name, const std::function<void()>& measure) {
    apart(name, measure, "");
}

// With the target "games/colors comp", the piece "games" is only entered, and "colors comp" inside
// it is measured.
void apart(const std::string& name, const std::function<void()>& measure, const std::string& program) {
    path.push_back(name);
    const std::string piece = joinedPath();
    if (!target) {
        const std::string started = program.empty() ? "/proc/self/exe" : (buildFolder() / "bin" / program).string();
        // The measuring stands before the ||, or an earlier miss would keep this piece from
        // running.
        missed = !measuredInFreshProcess(piece, started) || missed;
    } else if (*target == piece) {
        // From here on this is an ordinary measuring process: passingThrough is false and a nested
        // apart starts a process of its own.
        target.reset();
        try {
            measure();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s: %s\n", piece.c_str(), error.what());
            missed = true;
        }
        // _Exit does not promise to flush streams and runs no destructors of static objects, so
        // the rows are written out first.
        std::fflush(stdout);
        std::_Exit(missed ? EXIT_FAILURE : EXIT_SUCCESS);
    } else if (target->starts_with(piece + "/")) {
        // The slash in the test keeps a piece "game" from passing for the beginning of
        // "games/colors comp".
        measure();
    }
    path.pop_back();
}

// True only in a started process that has not reached its piece yet, so a group's body can skip
// costly preparation.
bool passingThrough() {
    return target.has_value();
}

// Groups register from static objects in other files, whose order of construction is open; a
// static inside the function exists at the first call. The map runs them in order of name.
std::map<std::string, std::function<void()>>& Group::all() {
    static std::map<std::string, std::function<void()>> groups;
    return groups;
}

// A value that is not a number fails the comparison here and in atLeast, and so counts as missed.
void atMost(const std::string& figure, double value, double target, const std::string& unit) {
    addRow(figure, value, "<=", target, unit, value <= target);
}

void atLeast(const std::string& figure, double value, double target, const std::string& unit) {
    addRow(figure, value, ">=", target, unit, value >= target);
}

double millisecondsFor(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes the nearest rank without interpolating: for five samples and a share of 0.5, ceil(2.5) is
// 3, so the third smallest. No samples, or a share of 0, makes at() throw.
double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1);
}

// The second number of statm is the resident size in pages; a megabyte is a million bytes here.
double residentMegabytes() {
    double pages = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// A theme offered in several languages counts for the first one in the list below.
// KIVOZAM_BENCH_GAMES narrows the result to names separated by commas, without spaces around them;
// unset or empty, it leaves all games in.
std::vector<Game> finishedGames() {
    std::set<std::string> chosen;
    if (const char* names = std::getenv("KIVOZAM_BENCH_GAMES")) {
        std::istringstream list(names);
        for (std::string name; std::getline(list, name, ',');) chosen.insert(name);
    }
    std::vector<Game> games;
    std::set<std::string> seen;
    for (const Language language : {Language::spanish, Language::english, Language::french}) {
        for (const Catalogue::Topic& theme : Catalogue::themes(language)) {
            if (!Catalogue::isFinished(theme.key) || !seen.insert(theme.key).second) continue;
            for (const char* type : {"comp", "exp"}) {
                Game game{std::string(editionName(language)), theme.key, type};
                if (chosen.empty() || chosen.contains(game.name())) games.push_back(std::move(game));
            }
        }
    }
    return games;
}

std::filesystem::path sourceFolder() {
    return KIVOZAM_SOURCE_DIR;
}

// The program lies in the bin folder of the build, so its own path loses two parts.
std::filesystem::path buildFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

}  // namespace kz::Bench

// kivozam-bench [GROUP...] measures those groups, or all of them. Each group and each piece of it that is measured
// apart runs in a fresh process of this program, started with --apart and the piece's place.
int main(int count, char** arguments) {
    using kz::Bench::Group;
    if (count == 3 && std::string(arguments[1]) == "--apart") {
        kz::Bench::target = arguments[2];
        // The piece ends the process inside apart, so coming out of this loop means that no path
        // matched.
        for (const auto& [name, measure] : Group::all()) kz::Bench::apart(name, measure);
        std::fprintf(stderr, "No piece of measuring is called %s\n", arguments[2]);
        return EXIT_FAILURE;
    }
    // A set, so a group named twice is measured once. All names are checked before the first
    // measuring starts.
    const std::set<std::string> chosen(arguments + 1, arguments + count);
    for (const std::string& name : chosen) {
        if (Group::all().contains(name)) continue;
        std::fprintf(stderr, "Unknown group %s. There are:", name.c_str());
        for (const auto& [known, measure] : Group::all()) std::fprintf(stderr, " %s", known.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    std::printf("%-58s %9s  %s\n", "figure", "measured", "target");
    for (const auto& [name, measure] : Group::all()) {
        if (chosen.empty() || chosen.contains(name)) kz::Bench::apart(name, measure);
    }
    return kz::Bench::missed ? EXIT_FAILURE : EXIT_SUCCESS;
}
