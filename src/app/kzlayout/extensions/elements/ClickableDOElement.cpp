#include "app/kzlayout/extensions/elements/ClickableDOElement.h"

#include "app/sound/SoundManager.h"

namespace kz {

ClickableDOElement::ClickableDOElement(const Ref<DisplayObject>& object, int clickMargin)
    : DisplayObjectElement(object), clickMargin(clickMargin), clickArea(add<TapArea>()) {
    clickArea->on(Event::click).add(this, [this] {
        if (isButton) SoundManager::play(SoundManager::tapSound);
        onClick.dispatch();
    });
}

void ClickableDOElement::reflow() {
    DisplayObjectElement::reflow();
    clickArea->cover(object->bounds().grown(clickMargin));
}

}  // namespace kz
