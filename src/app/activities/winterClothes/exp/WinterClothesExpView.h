#pragma once

#include "app/activities/speaking/ExpView.h"

namespace kz {

// Snowmen sledge in one after another, each in one garment. Named, it jumps for joy in it, and the child beside the
// slope is glad; skipped, its garment blows away and it melts where it stands, and the child is sorry.
class WinterClothesExpView : public ExpView {
public:
    WinterClothesExpView();

private:
    [[nodiscard]] const DisplayObject& presented() const override { return currentSnowman ? *currentSnowman : *ui; }
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;
    // Shows the snowman in its `Jumping` or `Melting` state.
    void showState(const std::string& how);
    void sendOff(const std::string& how, Seconds delay);

    Ref<MovieClip> currentSnowman;
};

}  // namespace kz
