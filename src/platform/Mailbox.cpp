/*
 * Queues callables under one mutex and tells from a shared pointer's owner count whether jobs are
 * running.
 */
#include "platform/Mailbox.h"

#include <utility>

namespace kz {

void Mailbox::post(Letter letter) {
    const std::scoped_lock lock(mutex);
    letters.push_back(std::move(letter));
    arrived.notify_one();
}

Mailbox::Job Mailbox::beginJob() {
    // Each copy lifts the use count above 1, the mailbox's own share.
    return jobs;
}

std::vector<Mailbox::Letter> Mailbox::takeAll() {
    const std::scoped_lock lock(mutex);
    return std::exchange(letters, {});
}

void Mailbox::waitForLetter(std::chrono::microseconds atMost) {
    std::unique_lock lock(mutex);
    arrived.wait_for(lock, atMost, [this] { return !letters.empty(); });
}

}  // namespace kz
