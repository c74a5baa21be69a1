#pragma once

#include "app/kzlayout/core/displayObjects/TapArea.h"
#include "runtime/display/MovieClip.h"

namespace kz {

// The bar at the top of a portrait view, with a title in capitals and a back button.
class NavHeader : public Sprite {
public:
    NavHeader();

    void setTitle(const std::string& text);
    void layout(double expectedWidth);

    // The height of the art as drawn, without what `topMargin` adds.
    [[nodiscard]] double baseHeight() const { return art->child("bar").localBounds().height; }

    // The top safe-area inset, which the button and the title stay below.
    double topMargin = 0;
    Signal<> onBack;

private:
    Ref<MovieClip> art;
    Ref<TapArea> backArea;
};

}  // namespace kz
