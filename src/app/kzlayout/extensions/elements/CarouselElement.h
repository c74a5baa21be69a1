#pragma once

#include "app/kzlayout/views/BaseLayoutView.h"
#include "runtime/input/SwipeGesture.h"

namespace kz {

// Shows one of several layout views, and slides to the next or the previous one on a swipe, round and round.
class CarouselElement : public DisplayElement {
public:
    // Add the carousel to its view first. Goes back to the first page.
    void addPage(const Ref<BaseLayoutView>& page);
    // +1 is the next page, -1 the previous one.
    void doChangeFromIndex(int direction);
    [[nodiscard]] int numPages() const { return static_cast<int>(pages.size()); }
    [[nodiscard]] int currentPage() const { return index; }

    // As tall as the tallest page, instead of the current one.
    bool fixedHeight = false;
    Signal<int> onPageChange;
    Signal<> onPageAdd;

    [[nodiscard]] bool isInTransition() const override { return sliding; }
    void prereflowCalc() override;
    void measure() override;
    void onAddedToView() override;
    void onRemovedFromView() override;
    void dispose() override;

private:
    void onSwipe(const SwipeGesture::Swipe& swipe);
    void showCurrentPage();
    void arrive();

    std::vector<Ref<BaseLayoutView>> pages;
    Ref<BaseLayoutView> shown;
    Ref<SwipeGesture> swipes;
    int index = 0;
    bool sliding = false;
};

}  // namespace kz
