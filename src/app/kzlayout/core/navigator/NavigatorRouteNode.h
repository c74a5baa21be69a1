#pragma once

#include <functional>
#include <list>
#include <string>

#include "runtime/core/Object.h"

namespace kz {

class KZLayoutNavigatorScreen;

// Makes a fresh screen for one showing.
using ScreenFactory = std::function<Ref<KZLayoutNavigatorScreen>()>;

struct NavParams {
    std::string title;
};

// One name of a route such as "intro/login", with the screen that is bound to it, if any.
class NavigatorRouteNode {
public:
    static constexpr std::string_view routeDelimiter = "/";

    explicit NavigatorRouteNode(std::string name, NavigatorRouteNode* parent = nullptr)
        : name(std::move(name)), parent(parent) {}
    NavigatorRouteNode(const NavigatorRouteNode&) = delete;
    NavigatorRouteNode& operator=(const NavigatorRouteNode&) = delete;

    // Null when there is none.
    [[nodiscard]] NavigatorRouteNode* getChildByName(std::string_view childName);
    NavigatorRouteNode& addChild(std::string childName) { return children.emplace_back(std::move(childName), this); }
    // Counted from the root, which is not written.
    [[nodiscard]] std::string fullRoute() const;
    // The routes below this node, one a line.
    [[nodiscard]] std::string toString() const;

    const std::string name;
    NavigatorRouteNode* const parent;
    ScreenFactory makeScreen;
    NavParams navParams;
    // Only an active route has a tab.
    bool active = true;

private:
    std::list<NavigatorRouteNode> children;
};

}  // namespace kz
