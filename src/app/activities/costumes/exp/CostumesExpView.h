#pragma once

#include "app/activities/mechanics/Belt.h"
#include "app/activities/speaking/ExpView.h"

namespace kz {

// Children in costumes ride in on the belt to the elf. Naming one makes him wrap it: he holds up the present,
// and it goes up the chute into the sleigh. A costume that nobody names goes while he shakes his head sadly.
class CostumesExpView : public ExpView {
public:
    CostumesExpView();

    // The present that the elf wrapped last, 0 to 5; 0 shows the first picture, as 1 does.
    [[nodiscard]] int lastGift() const { return rdmGift; }

private:
    [[nodiscard]] const DisplayObject& presented() const override;
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;
    void sendGiftToSleigh(int gift);

    Belt belt;
    MovieClip& character;
    Ref<MovieClip> currentModel;
    int rdmGift = 0;
};

}  // namespace kz
