#pragma once

#include "platform/Http.h"
#include "runtime/core/Owner.h"
#include "runtime/io/Url.h"

// Requests to file, http(s) and built-in addresses:
//   UrlRequest::send(this, {.url = address}, [this](const HttpResponse& response) { if (response.ok()) ... });
namespace kz::UrlRequest {

using Done = std::function<void(HttpResponse)>;

// Reports once, whatever happens, and never inside this call; unless the owner cancels first, which abandons it.
void send(Owner* owner, HttpRequest request, Done done = {});

HttpRequest post(std::string url, std::string contentType, Bytes body);
HttpRequest postForm(std::string url, const Url::Form& fields);

// The file behind a file address or an address of the built-in file store.
std::optional<std::filesystem::path> localFile(const std::string& url);

}  // namespace kz::UrlRequest
