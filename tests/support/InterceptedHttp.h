#pragma once

#include <map>
#include <optional>

#include "platform/Http.h"
#include "runtime/core/Text.h"

namespace kz {

// The built-in services, but for the addresses that a test answers itself.
class InterceptedHttp : public Http {
public:
    explicit InterceptedHttp(std::shared_ptr<Http> others) : others(std::move(others)) {}

    Transfer send(HttpRequest request, Listener listener) override {
        for (const auto& [path, response] : answers) {
            if (!Text::contains(request.url, path)) continue;
            if (response) listener.done(*response);
            return nullptr;
        }
        return others->send(std::move(request), std::move(listener));
    }

    // By a part of the address. None is a server that never answers.
    std::map<std::string, std::optional<HttpResponse>> answers;

private:
    std::shared_ptr<Http> others;
};

}  // namespace kz
