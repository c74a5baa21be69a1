#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace kz::pack {

// Runs work in parallel and shows its progress. A job that fails stops no other, so one run reports every fault.
class Jobs {
public:
    // Progress goes to `log`.
    Jobs(int threads, std::ostream& log) : threads(threads), log(log) {}

    // A job without a title is not shown.
    void add(std::string title, std::function<void()> work) { waiting.push_back({std::move(title), std::move(work)}); }
    // Runs what was added since the last call.
    void run();

    [[nodiscard]] const std::set<std::string>& faults() const { return failures; }

private:
    struct Job {
        std::string title;
        std::function<void()> work;
    };

    int threads;
    std::ostream& log;
    std::vector<Job> waiting;
    std::set<std::string> failures;
};

}  // namespace kz::pack
