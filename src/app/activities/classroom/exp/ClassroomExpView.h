#pragma once

#include "app/activities/speaking/ExpView.h"

namespace kz {

// Emily draws a thing of the classroom on the blackboard. Named, it takes its place in the room and stays there;
// skipped, the lamp goes out for a moment.
class ClassroomExpView : public ExpView {
public:
    ClassroomExpView();

private:
    [[nodiscard]] const DisplayObject& presented() const override { return blackboard; }
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;

    MovieClip& room;
    MovieClip& blackboard;
    std::string shown;
};

}  // namespace kz
