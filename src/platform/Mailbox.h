#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace kz {

// Carries work from any thread to the frame thread, where it runs at the start of the next frame.
class Mailbox {
public:
    using Letter = std::function<void()>;

    // Held while work goes on outside the frame thread. A virtual clock slows to real time meanwhile, so that it does
    // not run away from a socket or the recogniser.
    using Job = std::shared_ptr<void>;

    void post(Letter letter);
    [[nodiscard]] Job beginJob();

    [[nodiscard]] std::vector<Letter> takeAll();
    [[nodiscard]] bool hasJobs() const { return jobs.use_count() > 1; }
    void waitForLetter(std::chrono::microseconds atMost);

private:
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<Letter> letters;
    Job jobs = std::make_shared<char>();
};

}  // namespace kz
