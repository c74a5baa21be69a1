#pragma once

#include <map>

#include "app/activities/mechanics/WishBubble.h"
#include "app/activities/speaking/ExpView.h"

namespace kz {

// Liza thinks of a thing of her kitchen, and food splashes onto it. Named, she wipes it clean, and it stays clean.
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
    // Food falls onto the thing she thinks of and splashes over it.
    void splash(const std::string& key);
    // Her hint, when it opens, is said where her thought is.
    void watchHint();

    WishBubble bubble;
    const Ref<MovieClip> sparkles;
    std::string current;
    const DisplayObject* wiped = nullptr;
    Ref<DisplayObject> hint;
    // Where her thought rests over her head, and its size there.
    const Point thoughtAt;
    const double thoughtScale;
    // Where each mess lies on its thing.
    std::map<std::string, Point> stainsAt;
};

}  // namespace kz
