#pragma once

#include "app/activities/speaking/ExpView.h"
#include "runtime/display/Shape.h"

namespace kz {

// The fish to be named swims to and fro under Julia's boat. Named, it swims to her hook and she lands it, glad; left
// unnamed, it takes her bait and darts off out of the pond, and she is sorry.
class AdjectivesExpView : public ExpView {
public:
    AdjectivesExpView();
    [[nodiscard]] const DisplayObject& presented() const override { return fish ? *fish : *ui; }

private:
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;
    void swim();
    // Where its to and fro turns back at the right: short of the speech buttons.
    [[nodiscard]] double farEnd() const;
    // The hook comes down and the fish swims to it, then both go up.
    void reelIn();
    void landed();
    void drawLine();

    MovieClip& jennyfer;
    MovieClip& fishContainer;
    MovieClip& hook;
    const Point rodTip;
    const Ref<Shape> line;
    Ref<MovieClip> fish;
    Point drawnTo{-1, -1};
};

}  // namespace kz
