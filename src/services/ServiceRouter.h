#pragma once

#include <vector>

#include "platform/Http.h"

namespace kz {

// Answers the built-in addresses inside the process and hands all others to the network.
class ServiceRouter final : public Http {
public:
    explicit ServiceRouter(std::shared_ptr<Http> network) : network(std::move(network)) {}

    // `service` gets the requests whose address begins with `prefix`, with only the rest of the address as their url.
    void route(std::string prefix, std::shared_ptr<Http> service);

    Transfer send(HttpRequest request, Listener listener) override;
    [[nodiscard]] std::optional<std::filesystem::path> localFile(const std::string& url) const override;

private:
    struct Route {
        std::string prefix;
        std::shared_ptr<Http> service;
    };
    [[nodiscard]] const Route* routeOf(const std::string& url) const;

    std::shared_ptr<Http> network;
    std::vector<Route> routes;
};

}  // namespace kz
