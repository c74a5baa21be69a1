#pragma once

#include "app/kzlayout/views/BaseLayoutView.h"

namespace kz {

// A page of a carousel: a picture, a title and a text.
class PresentationSlide : public BaseLayoutView {
public:
    PresentationSlide(const Ref<DisplayObject>& picture, std::string title, std::string text);

protected:
    void onAddedToStage() override;

private:
    Ref<DisplayObject> picture;
    std::string title;
    std::string text;
};

}  // namespace kz
