#pragma once

#include "app/activities/speaking/ExpView.h"

namespace kz {

// Snowmen sledge in one after another, each in one garment. Named, it jumps for joy in it; skipped, it melts.
class WinterClothesExpView : public ExpView {
public:
    WinterClothesExpView();

private:
    [[nodiscard]] const DisplayObject& presented() const override { return currentSnowman ? *currentSnowman : *ui; }
    void present(const std::string& key) override;
    void celebrate() override { sendOff("Jumping", 1300ms); }
    void skip() override { sendOff("Melting", 800ms); }
    void sendOff(const std::string& how, Seconds delay);

    Ref<MovieClip> currentSnowman;
};

}  // namespace kz
