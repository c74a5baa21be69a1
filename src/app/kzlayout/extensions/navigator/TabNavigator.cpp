/*
 * Ties a row of tabs to the navigator's routes: a tap goes to the mapped route, and the
 * navigator's signals decide which tabs are shown and which one is highlighted. `routes` links the
 * two directions and starts empty, so tabs stay hidden until they are mapped. A change of
 * visibility does not move the tabs; `layout` shares out the width again when it is next called.
 */
#include "app/kzlayout/extensions/navigator/TabNavigator.h"

#include <algorithm>

#include "app/utils/Debugger.h"
#include "app/utils/global.h"

namespace kz {
namespace {

constexpr double sideMargin = 10;
constexpr double footingHeight = 1000;

}  // namespace

TabNavigator::TabNavigator(KZLayoutNavigator& navigator)
    : navigator(navigator), footing(add<Shape>()), art(global::getMCMenu("TabNavigator")) {
    using enum TabNavigatorButton::Type;
    addChild(art);
    art->y = -art->localBounds().bottom();
    for (const auto type : {ICON_PARENTS, ICON_ENFANTS, ICON_METHODE, ICON_AIDE}) {
        tabs.push_back(add<TabNavigatorButton>(type));
        // The route is looked up at the tap, so a later mapping takes effect. A tab without a
        // route is hidden and cannot be tapped, so `at` finds an entry.
        tabs.back()->onClick.add(this, [this, type] { this->navigator.goTo(routes.at(type)); });
    }
    navigator.onNavigate.add(this, &TabNavigator::highlight);
    navigator.onRouteUpdate.add(this, &TabNavigator::updateVisibility);
    updateVisibility();
}

void TabNavigator::mapButtonIntToNavPath(TabNavigatorButton::Type button, const std::string& path) {
    // An unknown path leaves any earlier mapping in place. `updateVisibility` relies on this check
    // when it reads the node of a mapped route.
    if (!navigator.getRouteNode(path))
        return Debugger::logMult("Route doesn't exist : Can't map tab button", button, "to", path);
    routes[button] = path;
    updateVisibility();
}

void TabNavigator::updateVisibility() {
    for (const auto& tab : tabs)
        tab->visible = routes.contains(tab->type) && navigator.getRouteNode(routes.at(tab->type))->active;
}

void TabNavigator::highlight() {
    for (const auto& tab : tabs) {
        const bool isCurrent = routes.contains(tab->type) &&
                               KZLayoutNavigator::RouteEquals(routes.at(tab->type), navigator.getCurrentRoute());
        tab->setState(isCurrent ? TabNavigatorButton::STATE_ACTIVE : TabNavigatorButton::STATE_INACTIVE);
    }
}

void TabNavigator::layout(double expectedWidth) {
    art->setWidth(expectedWidth);
    footing->clear().beginFill(0xFFFFFF).drawRect({0, -baseHeight() / 2, expectedWidth, footingHeight});

    const auto count = std::ranges::count_if(tabs, [](const auto& tab) { return tab->visible; });
    // A width of 320 with three visible tabs gives slots of 100 and centres at 60, 160 and 260.
    // The minimum of one avoids a division by zero when no tab is visible.
    const double slot = (expectedWidth - 2 * sideMargin) / std::max<double>(1, count);
    double left = sideMargin;
    for (const auto& tab : tabs) {
        if (!tab->visible) continue;
        tab->setPosition({left + slot / 2, -baseHeight() / 2});
        left += slot;
    }
}

}  // namespace kz
