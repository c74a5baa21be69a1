#pragma once

#include "app/activities/speaking/ExpView.h"

namespace kz {

// A concert: the curtains open on a musician with an instrument. Named, the instrument is played well and the
// conductor is glad, and the curtains close; skipped, it is played badly, and the next musician takes the stage in
// view.
class MusicExpView : public ExpView {
public:
    MusicExpView();

private:
    [[nodiscard]] const DisplayObject& presented() const override { return musician ? *musician : *ui; }
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;
    void moveCurtains(double left, double right, Seconds delay = 0s);

    MovieClip& chef;
    Ref<MovieClip> musician;
};

}  // namespace kz
