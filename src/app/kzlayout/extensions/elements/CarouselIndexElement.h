#pragma once

#include "app/kzlayout/extensions/elements/CarouselElement.h"

namespace kz {

// A dot for each page of a carousel, between two arrows that stop at the ends.
class CarouselIndexElement : public DisplayElement {
public:
    explicit CarouselIndexElement(const Ref<CarouselElement>& carousel);

    void prereflowCalc() override;
    void reflow() override;

private:
    Ref<MovieClip> addArrow(std::string_view clipName, int direction);
    void buildDots();
    void showPage(int page);

    Ref<CarouselElement> carousel;
    Ref<MovieClip> leftArrow;
    Ref<MovieClip> rightArrow;
    std::vector<Ref<MovieClip>> dots;
};

}  // namespace kz
