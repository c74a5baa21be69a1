/*
 * Sends requests and reports each result through the mailbox. send() makes a Pending that the
 * owner adopts and the scheduler watches, while the transport gets a listener with only a weak
 * hold on it. Progress letters push the idle limit back, and a response or the timer ends the
 * request through finish(). Deadline shortens the limits of a request before it is sent.
 */
#include "runtime/io/UrlRequest.h"

#include <algorithm>

#include "platform/Mailbox.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Scheduler.h"
#include "runtime/io/File.h"

namespace kz::UrlRequest {
namespace {

// A request under way. The scheduler holds it as the task that fires when the request has been idle too long, or
// when its time is up however busy it is.
class Pending final : public Scheduler::Task {
public:
    Pending(const HttpRequest& request, Done done)
        : idleTimeout(request.idleTimeout),
          end(request.timeout > Seconds::zero() ? now() + Seconds(request.timeout) : Seconds::max()),
          done(std::move(done)) {
        keepAlive();
    }

    // The next firing is the idle limit or the fixed end, whichever is sooner. With 10 s idle and
    // the end at 30 s, progress at 25 s gives 30, not 35. Without a time-out the end is
    // Seconds::max(), so only idling counts.
    void keepAlive() { due = std::min(now() + idleTimeout, end); }
    void fire() override { finish({.failure = std::string(timedOut)}); }

    void finish(HttpResponse response) {
        // The callback moves to a local first, because release() clears done. It runs last, so no
        // member is touched after it, whatever it does to this request.
        const Done report = std::move(done);
        cut();
        if (report) report(std::move(response));
    }

    Http::Transfer transfer;

private:
    void release() override {
        done = nullptr;
        transfer = nullptr;
        job = nullptr;
    }

    Seconds idleTimeout;
    Seconds end;
    Done done;
    Mailbox::Job job = platform().mailbox->beginJob();
};

Http::Listener listenerFor(const std::weak_ptr<Pending>& request) {
    const auto post = [request, mailbox = platform().mailbox](auto letter) {
        mailbox->post([request, letter = std::move(letter)]() mutable {
            // A letter may arrive after the request is gone or has ended. The weak pointer covers
            // the first case and isCut() the second, so a late response is dropped.
            if (const auto pending = request.lock(); pending && !pending->isCut()) letter(*pending);
        });
    };
    return {
        .moved = [post] { post([](Pending& pending) { pending.keepAlive(); }); },
        .done =
            [post](HttpResponse response) {
                post([response = std::move(response)](Pending& pending) mutable {
                    pending.finish(std::move(response));
                });
            },
    };
}

HttpResponse readFile(const File& file) {
    try {
        return {.status = 200, .body = file.read()};
    } catch (const std::system_error& error) {
        return {.failure = error.what()};
    }
}

}  // namespace

Deadline::Deadline(Seconds length) : length(length), end(now() + length) {}

// Rounds the remaining time up to whole milliseconds, with a minimum of one: 2.3 ms left gives 3,
// and a deadline already passed gives 1. A request without a time-out of its own gets all that is
// left.
HttpRequest Deadline::limit(HttpRequest request) const {
    using std::chrono::milliseconds;
    // A zero time-out would set no limit at all.
    const milliseconds left = std::max(milliseconds(1), std::chrono::ceil<milliseconds>(end - now()));
    request.timeout = request.timeout > milliseconds::zero() ? std::min(request.timeout, left) : left;
    request.idleTimeout = std::min(request.idleTimeout, left);
    return request;
}

void send(Owner* owner, HttpRequest request, Done done) {
    const auto pending = std::make_shared<Pending>(request, std::move(done));
    owner->adopt(pending);
    // A request that is already cut after adoption is neither scheduled nor sent, and its callback
    // does not run.
    if (pending->isCut()) return;
    Runtime::current().scheduler().add(pending);

    Http::Listener listener = listenerFor(pending);
    if (request.url.starts_with(Url::fileScheme)) {
        // The file is read at once, but its result takes the same way through the mailbox as a
        // network response. localFile() has a value here because the scheme was just checked.
        listener.done(readFile(File(*localFile(request.url))));
    } else {
        pending->transfer = platform().http->send(std::move(request), std::move(listener));
    }
}

HttpRequest post(std::string url, std::string contentType, Bytes body) {
    return {.url = std::move(url),
            .method = "POST",
            .headers = {{"Content-Type", std::move(contentType)}},
            .body = std::move(body)};
}

HttpRequest postForm(std::string url, const Url::Form& fields) {
    return post(std::move(url), "application/x-www-form-urlencoded", Url::encodeForm(fields));
}

std::optional<std::filesystem::path> localFile(const std::string& url) {
    if (url.starts_with(Url::fileScheme)) return Url::decode(url.substr(Url::fileScheme.size()));
    return platform().http->localFile(url);
}

}  // namespace kz::UrlRequest
