#pragma once

#include "app/activities/mechanics/EventMouth.h"
#include "app/activities/speaking/ExpView.h"

namespace kz {

// A puff of smoke rises over one of the bathroom's things, which comes alive as a monster. Named, it jumps and
// Martin laughs; skipped, it jumps and Martin shouts, and it goes back to a plain thing in another puff. Alive, it
// grows only a little, so that the things beside it stay in view as they are.
class BathroomExpView : public ExpView {
public:
    BathroomExpView();

    // The size of the puff over a thing, against the bathroom's scale, which is the measure of a small thing.
    [[nodiscard]] static double smokeScale(double thingWidth, double scaleWidth, bool retina);

private:
    [[nodiscard]] const DisplayObject& presented() const override { return current ? *current : *ui; }
    [[nodiscard]] std::vector<Rect> keptClearOfMarks() const override;
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;
    void jump();
    // Plays a puff of smoke over the current thing, at that share of its full size.
    void puffOver(MovieClip& puff, double share = 1);

    MovieClip& things;
    EventMouth mouth;
    Ref<MovieClip> smoke;
    // The puff in which a skipped thing turns plain again: it wakes nothing when it clears.
    Ref<MovieClip> leavingPuff;
    Ref<MovieClip> current;
    // Whether the current thing has been named, which brings its star.
    bool named = false;
};

}  // namespace kz
