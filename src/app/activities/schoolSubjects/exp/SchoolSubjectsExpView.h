#pragma once

#include "app/activities/speaking/ExpView.h"

namespace kz {

// The pupil rides the school's lift: at each item the lift goes up and the classroom of the next subject stops before
// it. Named, the pupil is glad; skipped, sorry.
class SchoolSubjectsExpView : public ExpView {
public:
    SchoolSubjectsExpView();

private:
    [[nodiscard]] const DisplayObject& presented() const override { return currentRoom ? *currentRoom : *ui; }
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;
    void arrive();
    // The room's scale before the lift: smaller only where the speech buttons would cover it.
    [[nodiscard]] double scaleBeforeTheLift(const DisplayObject& unscaled) const;

    // The classrooms, over the rest of the scene; it goes down with the wall.
    const Ref<Sprite> roomLayer;
    Ref<MovieClip> currentRoom;
};

}  // namespace kz
