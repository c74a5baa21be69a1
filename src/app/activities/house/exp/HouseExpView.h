#pragma once

#include "app/activities/speaking/ExpView.h"

namespace kz {

// The boy walks from room to room of the house, and each room slides in with a key. Named, the room's key is his; a
// skipped room's light goes off.
class HouseExpView : public ExpView {
public:
    HouseExpView();

private:
    // The house with its room, without the path from its door, which runs on out of view at the bottom of the screen.
    [[nodiscard]] const DisplayObject& presented() const override;
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;

    Ref<MovieClip> currentRoom;
};

}  // namespace kz
