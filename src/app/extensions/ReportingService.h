#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace kz {

// An outside service that takes reports: each is posted as one JSON object, and the answer is not read.
struct ReportingService {
    std::string url;
    // Sent in the header "x-api-key".
    std::string key;

    [[nodiscard]] bool isConfigured() const { return !url.empty() && !key.empty(); }
    // Does nothing unless it is configured.
    void post(const nlohmann::json& report) const;
};

}  // namespace kz
