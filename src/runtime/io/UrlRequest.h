#pragma once

#include <string_view>

#include "platform/Http.h"
#include "runtime/core/Owner.h"
#include "runtime/io/Url.h"

// Requests to file, http(s) and built-in addresses:
//   UrlRequest::send(this, {.url = address}, [this](const HttpResponse& response) { if (response.ok()) ... });
namespace kz::UrlRequest {

using Done = std::function<void(HttpResponse)>;

// What a request that ran out of time reports as its failure.
inline constexpr std::string_view timedOut = "The request timed out";

// The end of a step that the family waits for, such as the splash or a form's spinner: however many requests the step
// makes, one after another, each may take only what is left of its time.
class Deadline {
public:
    explicit Deadline(Seconds length);

    // The request, cut to the time that is left. With none left, it times out as soon as it is sent.
    [[nodiscard]] HttpRequest limit(HttpRequest request) const;
    // The same step once more, from now.
    [[nodiscard]] Deadline again() const { return Deadline(length); }

private:
    Seconds length;
    Seconds end;
};

// Reports once, whatever happens, and never inside this call; unless the owner cancels first, which abandons it.
void send(Owner* owner, HttpRequest request, Done done = {});

HttpRequest post(std::string url, std::string contentType, Bytes body);
HttpRequest postForm(std::string url, const Url::Form& fields);

// The file behind a file address or an address of the built-in file store.
std::optional<std::filesystem::path> localFile(const std::string& url);

}  // namespace kz::UrlRequest
