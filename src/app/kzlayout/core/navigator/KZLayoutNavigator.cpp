/*
 * Keeps a tree of route nodes and shows the screen of one node at a time. Routes are bound into
 * the tree first; goTo then looks a node up, replaces the current screen and records the full
 * route in the history. The steps up and back work out a route and go through goTo, while reload
 * rebuilds from the node and leaves the history alone.
 */
#include "app/kzlayout/core/navigator/KZLayoutNavigator.h"

#include "app/utils/Debugger.h"
#include "app/view/NavigatorBaseView.h"
#include "runtime/core/Text.h"

namespace kz {
namespace {

constexpr std::string_view delimiter = NavigatorRouteNode::routeDelimiter;

}  // namespace

// "/intro/login/" becomes "intro/login". One delimiter goes from each end, so a doubled one leaves
// a delimiter behind.
std::string_view KZLayoutNavigator::cleanRouteString(std::string_view route) {
    if (route.starts_with(delimiter)) route.remove_prefix(delimiter.size());
    if (route.ends_with(delimiter)) route.remove_suffix(delimiter.size());
    return route;
}

bool KZLayoutNavigator::RouteEquals(std::string_view one, std::string_view other) {
    return cleanRouteString(one) == cleanRouteString(other);
}

// Walks down from the root, one segment at a time. With createIfNotExists, missing names are added
// on the way.
NavigatorRouteNode* KZLayoutNavigator::getRouteNode(std::string_view route, bool createIfNotExists) {
    NavigatorRouteNode* node = &rootnode;
    for (const std::string& written : Text::split(cleanRouteString(route), delimiter)) {
        const std::string segment = Text::trimmed(written);
        if (segment == ".") continue;
        NavigatorRouteNode* next = segment == ".." ? node->parent : node->getChildByName(segment);
        // ".." is never created as a child, so a step above the root ends in null, even when
        // binding.
        if (!next && createIfNotExists && segment != "..") next = &node->addChild(segment);
        if (!next) return nullptr;
        node = next;
    }
    return node;
}

void KZLayoutNavigator::bind(std::string_view route, ScreenFactory makeScreen, NavParams navParams) {
    NavigatorRouteNode* node = getRouteNode(route, true);
    if (!node) return;
    node->makeScreen = std::move(makeScreen);
    node->navParams = std::move(navParams);
    Debugger::logMult("Set route", route);
    onRouteUpdate.dispatch();
}

void KZLayoutNavigator::setRouteActive(std::string_view route, bool value) {
    Debugger::logMult("setRouteActive", route, value ? "  value:true" : "  value:false");
    if (NavigatorRouteNode* node = getRouteNode(route)) node->active = value;
    // Listeners are told even when the route is unknown and nothing has changed.
    onRouteUpdate.dispatch();
}

void KZLayoutNavigator::goTo(std::string_view route, const NavigationArguments& arguments) {
    const NavigatorRouteNode* node = getRouteNode(route);
    if (!node) return;
    // Both checks come before removeScreen, so a route that cannot be shown leaves the current
    // screen in place.
    if (!node->makeScreen) return Debugger::log("Node " + node->name + " has no class.");
    removeScreen();
    // Stored before the screen is built, which can then read them through lastNavigationArguments.
    lastArguments = arguments;
    addScreen(*node);
    history.push_back(node->fullRoute());
    onNavigate.dispatch();
    if (arguments.onComplete) arguments.onComplete();
}

void KZLayoutNavigator::reload(const std::function<void(KZLayoutNavigatorScreen&)>& onComplete) {
    if (!currentRouteScreen) return;
    // Taken while the screen is still there to name it. The node belongs to the tree and outlives
    // the screen.
    const NavigatorRouteNode& node = *currentRouteScreen->associatedRouteNode;
    removeScreen();
    addScreen(node);
    if (onComplete) onComplete(*currentRouteScreen);
    onNavigate.dispatch();
}

void KZLayoutNavigator::goUp() {
    if (!currentRouteScreen) return;
    const std::string route = getCurrentRoute();
    // "intro/login" gives "intro". For "intro" rfind finds nothing, and substr then keeps the
    // whole route.
    goTo(route.substr(0, route.rfind(delimiter)));
}

void KZLayoutNavigator::goBackHistory() {
    if (!currentRouteScreen || history.size() < 2) return;
    const std::string previous = history[history.size() - 2];
    // Drops the previous route as well, because goTo adds it again: a, b, c is cut to a, and ends
    // as a, b.
    history.resize(history.size() - 2);
    Debugger::log("GO BACK TO " + previous);
    goTo(previous);
}

std::string KZLayoutNavigator::getCurrentRoute() const {
    return currentRouteScreen ? currentRouteScreen->associatedRouteNode->fullRoute() : "";
}

void KZLayoutNavigator::addScreen(const NavigatorRouteNode& node) {
    currentRouteScreen = node.makeScreen();
    // Set before showIn, so that getCurrentRoute already answers for the new screen while it
    // builds itself.
    currentRouteScreen->associatedRouteNode = &node;
    parentView.content->addChild(currentRouteScreen);
    currentRouteScreen->showIn(parentView);
    Debugger::log("Adding " + node.fullRoute());
}

void KZLayoutNavigator::removeScreen() {
    if (!currentRouteScreen) return;
    Debugger::log("Removing " + getCurrentRoute());
    // The member is cleared first, so no screen counts as current while this one is being taken
    // down.
    std::exchange(currentRouteScreen, nullptr)->handleRemoved();
}

void KZLayoutNavigator::relayout() {
    if (currentRouteScreen) currentRouteScreen->relayout();
}

}  // namespace kz
