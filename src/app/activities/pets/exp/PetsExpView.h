#pragma once

#include "app/activities/mechanics/Belt.h"
#include "app/activities/speaking/ExpView.h"

namespace kz {

// Sick pets ride into a vet's scanner. Naming one shows its X-ray and heals it.
class PetsExpView : public ExpView {
public:
    PetsExpView();

private:
    [[nodiscard]] const DisplayObject& presented() const override { return currentAnimal ? *currentAnimal : *ui; }
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;
    void leaveScanner();

    Belt belt;
    MovieClip& xray;
    // The pets that have left the scanner, in a line to its right.
    const Ref<Sprite> animalQueue;
    int queueSteps = 0;
    Ref<MovieClip> currentAnimal;
};

}  // namespace kz
