#include "app/view/interfaces/CornerButtons.h"

#include "app/KivoZam.h"
#include "app/sprites/Button.h"

namespace kz {

void pinToCorner(Owner& owner, const Sprite& clip, ResolutionTools::Side side,
                 std::initializer_list<std::string_view> children) {
    using namespace ResolutionTools;
    constexpr int edgeMarginPixels = 30;
    constexpr int buttonGap = 10;
    double inset = 0;
    for (const std::string_view childName : children) {
        const Ref<Button> button = clip.get<Button>(childName);
        // The touch zone that a button grows on the stage must not push it away from the edge.
        const Rect art = button->artBounds();
        const auto place = [button, side, inset, art] {
            align(button, BOTTOM, edgeMarginPixels);
            align(button, side, edgeMarginPixels);
            button->y += button->height() - art.height;
            button->x += side == LEFT ? inset : button->width() - art.width - inset;
        };
        place();
        KivoZam::getInstance().onRelayout.add(&owner, place);
        inset += art.width + posX(buttonGap);
    }
}

}  // namespace kz
