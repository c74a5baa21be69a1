#pragma once

#include "app/kzlayout/core/navigator/KZLayoutNavigatorScreen.h"

namespace kz {

// What goTo hands to the screen that it shows.
struct NavigationArguments {
    std::string email;
    // Runs after `onNavigate`.
    std::function<void()> onComplete;
};

// Shows one screen at a time in a portrait view's content layer, by route. Drive it only while the view is on the
// stage.
class KZLayoutNavigator {
public:
    explicit KZLayoutNavigator(NavigatorBaseView& parentView) : parentView(parentView) {}

    template <std::derived_from<KZLayoutNavigatorScreen> Screen>
    // NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved on; clang-tidy 14 misreads the template
    void setRoute(std::string_view route, NavParams navParams = {}) {
        bind(
            route, [] { return make<Screen>(); }, std::move(navParams));
    }
    void setRouteActive(std::string_view route, bool value);
    // Null for an unknown route. "." and ".." count from the root, not from the screen shown.
    [[nodiscard]] NavigatorRouteNode* getRouteNode(std::string_view route, bool createIfNotExists = false);

    // Each of these builds a fresh screen. A route without one is ignored.
    void goTo(std::string_view route, const NavigationArguments& arguments = {});
    void reload(const std::function<void(KZLayoutNavigatorScreen&)>& onComplete = {});
    // The parent route, or at the top the same one.
    void goUp();
    void goBackHistory();

    // Both are empty while no screen is shown.
    [[nodiscard]] std::string getCurrentRoute() const;
    [[nodiscard]] const Ref<KZLayoutNavigatorScreen>& getCurrentScreen() const { return currentRouteScreen; }
    [[nodiscard]] const NavigationArguments& lastNavigationArguments() const { return lastArguments; }
    [[nodiscard]] std::string toString() const { return rootnode.toString(); }

    void relayout();
    void dispose() { removeScreen(); }

    // Without one delimiter at either end.
    static std::string_view cleanRouteString(std::string_view route);
    static bool RouteEquals(std::string_view one, std::string_view other);

    // After goTo and reload.
    Signal<> onNavigate;
    // After setRoute and setRouteActive.
    Signal<> onRouteUpdate;

private:
    void bind(std::string_view route, ScreenFactory makeScreen, NavParams navParams);
    void addScreen(const NavigatorRouteNode& node);
    void removeScreen();

    NavigatorBaseView& parentView;
    NavigatorRouteNode rootnode{"root"};
    Ref<KZLayoutNavigatorScreen> currentRouteScreen;
    std::vector<std::string> history;
    NavigationArguments lastArguments;
};

}  // namespace kz
