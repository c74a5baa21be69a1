#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/Bytes.h"

namespace kz {

// The addresses of the services that run inside the app when the settings name no others.
namespace BuiltIn {
inline constexpr const char* scheme = "builtin://";
inline constexpr const char* fileStore = "builtin://store/";
inline constexpr const char* webApi = "builtin://accounts/";
inline constexpr const char* speechVerification = "builtin://speech/v1/speech/verification";
}  // namespace BuiltIn

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    std::map<std::string, std::string> headers;
    Bytes body;
    // The request fails when nothing has moved for this long.
    std::chrono::milliseconds idleTimeout{30000};
    // The request fails when it has not ended this long after it was sent, however steadily bytes trickle in. Zero
    // sets no such limit, for downloads whose size is not known.
    std::chrono::milliseconds timeout{0};
};

struct HttpResponse {
    // 0 when no complete answer came.
    int status = 0;
    Bytes body;
    // Why no complete answer came.
    std::string failure;

    [[nodiscard]] bool ok() const { return status >= 200 && status < 300; }
    // What to tell about a response that is not ok.
    [[nodiscard]] std::string problem() const {
        return status == 0 ? failure : "HTTP status " + std::to_string(status);
    }
};

// Sends requests. The app uses it through runtime/io/UrlRequest.h, which adds owners, time-outs and file addresses.
class Http {
public:
    // Both may be called from any thread, even before `send` has returned or after the transfer was dropped.
    struct Listener {
        // Bytes were sent or received.
        std::function<void()> moved;
        // Called at most once.
        std::function<void(HttpResponse)> done;
    };
    // Dropping it abandons the request.
    using Transfer = std::shared_ptr<void>;

    virtual ~Http() = default;

    [[nodiscard]] virtual Transfer send(HttpRequest request, Listener listener) = 0;
    // The file behind an address that is served from this machine, for players that read files themselves.
    [[nodiscard]] virtual std::optional<std::filesystem::path> localFile(const std::string& /*url*/) const {
        return std::nullopt;
    }
};

}  // namespace kz
