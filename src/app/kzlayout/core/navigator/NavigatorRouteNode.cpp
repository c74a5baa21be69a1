/*
 * Finds children by name and writes routes by climbing from a node through its parents.
 */
#include "app/kzlayout/core/navigator/NavigatorRouteNode.h"

#include <algorithm>

namespace kz {

NavigatorRouteNode* NavigatorRouteNode::getChildByName(std::string_view childName) {
    const auto found = std::ranges::find(children, childName, &NavigatorRouteNode::name);
    // The pointer survives later additions, as std::list does not move its items.
    return found == children.end() ? nullptr : &*found;
}

std::string NavigatorRouteNode::fullRoute() const {
    if (!parent) return "";
    // A child of the root gets no delimiter: "intro", then "intro/login".
    return parent->parent ? parent->fullRoute().append(routeDelimiter) + name : name;
}

std::string NavigatorRouteNode::toString() const {
    std::string routes;
    for (const auto& child : children) routes += child.fullRoute() + '\n' + child.toString();
    return routes;
}

}  // namespace kz
