/*
 * Takes the whole queue and lets a pool of threads work through it, each drawing the next index
 * from a shared counter until none is left. Errors are collected by message, so the caller must
 * look at faults() afterwards.
 */
#include "pack/build/Jobs.h"

#include <atomic>
#include <mutex>
#include <ostream>
#include <thread>
#include <utility>

namespace kz::pack {

void Jobs::run() {
    constexpr auto progressEvery = std::chrono::seconds(1);
    const std::vector<Job> jobs = std::exchange(waiting, {});
    std::atomic<std::size_t> next = 0;
    std::mutex mutex;
    std::chrono::steady_clock::time_point nextProgress;

    const auto work = [&] {
        for (std::size_t index = 0; (index = next++) < jobs.size();) {
            const Job& job = jobs[index];
            // One lock covers both the test and the output, so two threads cannot print for the
            // same second. Jobs without a title still count in the numbers.
            if (const std::lock_guard lock(mutex);
                !job.title.empty() && std::chrono::steady_clock::now() >= nextProgress) {
                log << "[" << index + 1 << "/" << jobs.size() << "] " << job.title << std::endl;
                nextProgress = std::chrono::steady_clock::now() + progressEvery;
            }
            try {
                job.work();
            } catch (const std::exception& error) {
                const std::lock_guard lock(mutex);
                failures.insert(error.what());
            }
        }
    };
    // Declared last, so the threads are joined before the variables they use are destroyed. With 8
    // threads and 3 jobs, 3 start.
    std::vector<std::jthread> workers;
    while (std::ssize(workers) < std::min<long>(threads, std::ssize(jobs))) workers.emplace_back(work);
}

}  // namespace kz::pack
