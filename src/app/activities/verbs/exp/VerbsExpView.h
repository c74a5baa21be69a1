#pragma once

#include "app/activities/speaking/ExpView.h"

namespace kz {

// The film set. The monitor shows what the actor is to do. Named, the actor does it once on the set while the
// camera films, and rests; skipped, the camera smokes and the actor stands there unhappy until the next good take.
class VerbsExpView : public ExpView {
public:
    VerbsExpView();

private:
    [[nodiscard]] const DisplayObject& presented() const override { return tv; }
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;
    void finish() override;

    MovieClip& tv;
    MovieClip& onTV;
    MovieClip& onSet;
    std::string shown;
};

}  // namespace kz
