#pragma once

#include "app/activities/speaking/ExpView.h"

namespace kz {

// The film set. The big television on the set shows what the actor is to do. Named, the actor does it once on the
// screen while the camera films, and rests; skipped, the camera smokes, fog rolls over the actor, and the screen goes
// dark until the next take.
class VerbsExpView : public ExpView {
public:
    VerbsExpView();

private:
    [[nodiscard]] const DisplayObject& presented() const override { return tv; }
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;
    void finish() override;
    void showOnScreen(const Ref<MovieClip>& picture);

    MovieClip& tv;
    MovieClip& onTV;
    std::string shown;
};

}  // namespace kz
