#pragma once

#include "app/activities/speaking/ExpView.h"

namespace kz {

// Amelia's bedroom starts without any of its things. She wishes for a thing in her thought bubble; named, her wand
// brings it into the room for good. Her wand fails at a rejected answer and at a skip; the wish stays until it is named
// or skipped.
class BedroomExpView : public ExpView {
public:
    BedroomExpView();

    void onWrongAnswer(Rect answered, Seconds delay = 0s) override;

private:
    [[nodiscard]] const DisplayObject& presented() const override { return bubble; }
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;
    // Without a sparkle, the wand only moves; with one, its star plays that label.
    void wave(const char* label, const char* sparkle, const char* sound);

    MovieClip& room;
    MovieClip& bubble;
    std::string wished;
    // The bubble's own size, to which it comes back after a pop.
    double bubbleScale;
};

}  // namespace kz
