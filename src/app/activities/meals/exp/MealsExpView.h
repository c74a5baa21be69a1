#pragma once

#include "app/activities/mechanics/Belt.h"
#include "app/activities/mechanics/WishBubble.h"
#include "app/activities/speaking/ExpView.h"

namespace kz {

// Two clients at the counter think of the dish they want. Named, the cook puts it on the belt that carries it to them,
// and they are pleased and take it; when the time runs out, a wrong dish rides past them and away instead, and they
// let it go. Either is gone before the next wish.
class MealsExpView : public ExpView {
public:
    MealsExpView();

private:
    [[nodiscard]] const DisplayObject& presented() const override { return bubble.clip(); }
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;
    // Puts a dish on the belt in front of the cook, and runs the belt on until the dish stands before the clients, who
    // take it, or, for what nobody ordered, on past them until it has faded away; either way short of the speech
    // button, never under it.
    enum class Ride { toClients, pastThem };
    void send(const Ref<MovieClip>& dish, Ride ride);
    void everyoneReacts(const char* label);

    WishBubble bubble;
    Belt belt;
    // Every dish sent, riding off to the right.
    const Ref<Sprite> treadmillSprite;
};

}  // namespace kz
