/*
 * Passes a request to the service whose prefix begins its address, or else to the network, except
 * that an unclaimed built-in address gets a 404.
 */
#include "services/ServiceRouter.h"

#include <algorithm>

namespace kz {

void ServiceRouter::route(std::string prefix, std::shared_ptr<Http> service) {
    routes.push_back({std::move(prefix), std::move(service)});
}

Http::Transfer ServiceRouter::send(HttpRequest request, Listener listener) {
    if (const Route* route = routeOf(request.url)) {
        request.url.erase(0, route->prefix.size());
        return route->service->send(std::move(request), std::move(listener));
    }
    if (!request.url.starts_with(BuiltIn::scheme)) return network->send(std::move(request), std::move(listener));
    listener.done({.status = 404});
    return nullptr;
}

std::optional<std::filesystem::path> ServiceRouter::localFile(const std::string& url) const {
    const Route* route = routeOf(url);
    return route ? route->service->localFile(url.substr(route->prefix.size())) : std::nullopt;
}

const ServiceRouter::Route* ServiceRouter::routeOf(const std::string& url) const {
    // The first match in order of adding wins, so a prefix that begins another must be added after
    // it.
    const auto found = std::ranges::find_if(routes, [&](const Route& route) { return url.starts_with(route.prefix); });
    // Points into `routes`, so it holds only until the next `route` call, which may move the
    // elements.
    return found == routes.end() ? nullptr : &*found;
}

}  // namespace kz
