#pragma once

#include "app/activities/speaking/ExpView.h"

namespace kz {

// Amanda draws an insect on her easel; named, the drawing comes to life on the flower beside it.
class InsectsExpView : public ExpView {
public:
    InsectsExpView();
    [[nodiscard]] const DisplayObject& presented() const override { return drawing; }

private:
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;

    MovieClip& drawing;
    MovieClip& insect;
};

}  // namespace kz
