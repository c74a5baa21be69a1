#pragma once

#include "app/activities/speaking/ExpView.h"

namespace kz {

// A downhill run: Oliver rides down the slope, which scrolls past him, and comes to rest in front of a thing of the
// slopes that blocks his way. Named, the thing fades and he rides on to the next; skipped, he rides into it and falls.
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
    // A skip's ride ends in a fall; only it listens for the moment he meets the thing.
    Owner fall;
    // Up after a fall, he rides on until the next thing comes.
    bool ridingOn = false;
};

}  // namespace kz
