#pragma once

#include "app/activities/speaking/ExpView.h"

namespace kz {

// Emily takes a thing of the classroom from its place and puts it on the teacher's desk, or on the floor before it.
// Named or skipped, it goes back to its place; skipped, the lamp goes out for a moment.
class ClassroomExpView : public ExpView {
public:
    ClassroomExpView();

private:
    [[nodiscard]] const DisplayObject& presented() const override { return asked; }
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;
    void bringIn(const std::string& key);
    void putBack();

    MovieClip& room;
    MovieClip& asked;
    std::string shown;
    // When the room is itself again after a skip.
    Seconds calmAgainAt{};
};

}  // namespace kz
