#pragma once

#include "app/activities/speaking/ExpView.h"

namespace kz {

// A downhill run: Oliver rides down the slope, which scrolls past him, and comes to rest in front of a thing of the
// slopes that blocks his way. Named, the thing fades and he rides on to the next; skipped, he shrugs and skis on round
// it, and it rides up the run and out of view.
class WinterSportsExpView : public ExpView {
public:
    WinterSportsExpView();

    [[nodiscard]] const DisplayObject& presented() const override { return currentItem ? *currentItem : *ui; }

private:
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;
    void finish() override;
    // One stretch of the ride, and the next after it, until he comes to rest.
    void scroll();
    void stopScroll();
    void cameToRest();

    MovieClip& character;
    MovieClip& background;
    // Every thing placed so far, which scrolls with the slope.
    const Ref<Sprite> itemSprite;
    Ref<MovieClip> currentItem;
    // Where he rides, but while he swerves round a skipped thing.
    const double middle;
    // The steps of a skip, from his shrug to his swerve back.
    Owner passing;
    // After a skip, he rides on until the next thing comes.
    bool ridingOn = false;
};

}  // namespace kz
