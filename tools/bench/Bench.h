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

// Measures in a process of its own, as the app starts only once in each. What it throws counts as a miss.
void apart(const std::string& name, const std::function<void()>& measure);

// Both add a row to the table. A missed target makes the program fail.
void atMost(const std::string& figure, double value, double target, const std::string& unit);
void atLeast(const std::string& figure, double value, double target, const std::string& unit);

double millisecondsFor(const std::function<void()>& work);
// The value that this share of the samples (0.99 for the 99th percentile) does not exceed.
double percentile(std::vector<double> samples, double share);
double residentMegabytes();

std::filesystem::path sourceFolder();
std::filesystem::path buildFolder();

}  // namespace kz::Bench
