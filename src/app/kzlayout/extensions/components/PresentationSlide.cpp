#include "app/kzlayout/extensions/components/PresentationSlide.h"

#include "app/kzlayout/styles.h"
#include "app/model/constants/Constants.h"
#include "app/utils/Misc.h"

namespace kz {

PresentationSlide::PresentationSlide(const Ref<DisplayObject>& picture, std::string title, std::string text)
    : picture(picture), title(std::move(title)), text(std::move(text)) {
    verticalLayout().spacing = 5;
}

void PresentationSlide::onAddedToStage() {
    BaseLayoutView::onAddedToStage();
    const auto pictureElement = addDisplayObject(picture);
    pictureElement->autoSize = true;
    // Larger on a tablet than on a narrow phone.
    pictureElement->elementBounds.height = Misc::Map(Constants::SCREEN_RATIO_FACTOR, 0.5, 0.75, 200, 300);
    addText(styles::headerTextFormat, title);
    addText(styles::contentTextFormat, text);
}

}  // namespace kz
