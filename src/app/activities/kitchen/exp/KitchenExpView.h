#pragma once

#include "app/activities/mechanics/WishBubble.h"
#include "app/activities/speaking/ExpView.h"

namespace kz {

// Liza thinks of a thing of her stained kitchen. Named, she wipes it clean, and it stays clean.
class KitchenExpView : public ExpView {
public:
    KitchenExpView();

private:
    // Her thought, until the thing in it is wiped clean: then that thing in the kitchen.
    [[nodiscard]] const DisplayObject& presented() const override;
    [[nodiscard]] std::vector<Rect> keptClearOfMarks() const override;
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;

    WishBubble bubble;
    const Ref<MovieClip> sparkles;
    std::string current;
    const DisplayObject* wiped = nullptr;
    // Where her thought rests over her head, and its size there.
    const Point thoughtAt;
    const double thoughtScale;
};

}  // namespace kz
