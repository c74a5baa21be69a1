#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kz::Bench {

// A set of measurements, which runs in a process of its own. Define one at namespace scope in any file of this folder:
//   const Bench::Group frames("frames", [] { Bench::atMost("Frame time", measure(), 8, "ms"); });
struct Group {
    Group(const std::string& name, std::function<void()> measure) { all()[name] = std::move(measure); }

    static std::map<std::string, std::function<void()>>& all();
};

// Measures in a process of its own, as the app starts only once in each. What it throws counts as a miss. The process
// is this program run again, which goes through the same groups to that piece: each piece has a name of its own among
// the pieces of its group.
void apart(const std::string& name, const std::function<void()>& measure);
// The same in another program of the build's bin folder, which has this piece and the groups on the way to it.
void apart(const std::string& name, const std::function<void()>& measure, const std::string& program);
// True while this process only goes through a group on its way to a piece of it, and measures nothing else. What the
// group starts for its pieces, such as servers, it leaves to the process that measures the group, whose surroundings
// the piece inherits.
bool passingThrough();

// Both add a row to the table. A missed target makes the program fail.
void atMost(const std::string& figure, double value, double target, const std::string& unit);
void atLeast(const std::string& figure, double value, double target, const std::string& unit);

double millisecondsFor(const std::function<void()>& work);
// The value that this share of the samples (0.99 for the 99th percentile) does not exceed.
double percentile(std::vector<double> samples, double share);
double residentMegabytes();

// Each game of a finished theme, in the first edition that lists the theme (Spanish, then English, then French). Where
// KIVOZAM_BENCH_GAMES is set, as to "space comp,body exp", only the games that it names.
struct Game {
    std::string edition;
    std::string theme;
    std::string type;

    std::string name() const { return theme + ' ' + type; }
};
std::vector<Game> finishedGames();

std::filesystem::path sourceFolder();
std::filesystem::path buildFolder();

}  // namespace kz::Bench
