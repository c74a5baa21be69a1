#pragma once

#include "app/activities/speaking/ExpView.h"

namespace kz {

// Snowmen sledge in one after another, each in one garment. Named, it jumps for joy in it, and the child beside the
// slope is glad; skipped, it melts, and the child is sorry.
class WinterClothesExpView : public ExpView {
public:
    WinterClothesExpView();

private:
    [[nodiscard]] const DisplayObject& presented() const override { return currentSnowman ? *currentSnowman : *ui; }
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;
    void sendOff(const std::string& how, Seconds delay);

    Ref<MovieClip> currentSnowman;
};

}  // namespace kz
