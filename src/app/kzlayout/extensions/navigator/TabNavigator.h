#pragma once

#include <map>

#include "app/kzlayout/core/navigator/KZLayoutNavigator.h"
#include "app/kzlayout/extensions/navigator/TabNavigatorButton.h"

namespace kz {

// A bar, standing on its origin, with a tab for each active route that is mapped to one.
class TabNavigator : public Sprite {
public:
    explicit TabNavigator(KZLayoutNavigator& navigator);

    // A route that does not exist is refused.
    void mapButtonIntToNavPath(TabNavigatorButton::Type button, const std::string& path);
    void layout(double expectedWidth);
    [[nodiscard]] double baseHeight() const { return art->height(); }

private:
    void updateVisibility();
    void highlight();

    KZLayoutNavigator& navigator;
    // Fills the safe-area inset under the bar.
    Ref<Shape> footing;
    Ref<MovieClip> art;
    std::vector<Ref<TabNavigatorButton>> tabs;
    std::map<TabNavigatorButton::Type, std::string> routes;
};

}  // namespace kz
