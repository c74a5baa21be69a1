#pragma once

#include "app/activities/mechanics/EventMouth.h"
#include "app/activities/speaking/ExpView.h"

namespace kz {

// Maya walks on a little world, which turns until the next thing comes up over its crest on a landing pad; named, she
// pulls it in, skipped, it floats off into the sky, and the next one comes to her from far away in a bubble of light.
class SpaceExpView : public ExpView {
public:
    SpaceExpView();
    [[nodiscard]] const DisplayObject& presented() const override;

private:
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;
    void finish() override;
    // The thing goes there, in the holder's space, at the character's next "START_ATTRACT".
    void pullAt(Point to);
    [[nodiscard]] static Point restPlace();
    void pull();
    void floatAway();
    void empty();
    void sendOrb();
    void openOrb(const Ref<MovieClip>& bringer);
    // At level 3, the question a moment after the thing has come.
    void ask();

    MovieClip& character;
    MovieClip& planet;
    const Ref<Sprite> holder;
    Ref<MovieClip> item;
    // On its way after a skip, with the next thing, until that is presented.
    Ref<MovieClip> orb;
    std::optional<Point> pullTo;
    // A skipped thing floats away at the character's next "START_ATTRACT".
    bool floatsAway = false;
    // The question of level 3, a moment after the thing has come.
    Owner asking;
    bool over = false;
    EventMouth mouth;
};

}  // namespace kz
