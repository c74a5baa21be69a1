/*
 * Sends a JSON report as an HTTP POST request with the key in a header.
 */
#include "app/extensions/ReportingService.h"

#include <nlohmann/json.hpp>

#include "runtime/io/UrlRequest.h"

namespace kz {

void ReportingService::post(const nlohmann::json& report) const {
    if (!isConfigured()) return;
    // Invalid UTF-8 is replaced, where dump would throw by default.
    HttpRequest request = UrlRequest::post(url, "application/json",
                                           report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    request.headers["x-api-key"] = key;
    UrlRequest::send(&Owner::forever(), std::move(request));
}

}  // namespace kz
