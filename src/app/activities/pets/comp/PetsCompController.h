#pragma once

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/DropView.h"
#include "runtime/core/DrawPool.h"

namespace kz {

// Deals groups of four pets and names each of them once.
class PetsCompModel : public ActivityModel {
public:
    PetsCompModel();

    void setNewPetGroup();
    // After the last pet of a group, deals the next group instead.
    void setNewItem() override;

    Signal<std::vector<std::string>> newPetGroup;

private:
    DrawPool<> itemsLeft;
    std::vector<std::string> currentPetGoup;
};

// Four sick pets, each healed by its own box of food. The vet then walks on to the next four.
class PetsCompView : public DropView {
public:
    PetsCompView();

    void updateNewPetGroup(const std::vector<std::string>& keys);
    void updateNewItem(const std::string& key) override;
    [[nodiscard]] bool fits(const DisplayObject& box, const DisplayObject& pet) const override;

    Signal<> animalsReady;

private:
    void walkOn(const Ref<Sprite>& healed);
    void pickedUp(DisplayObject& box) override;
    void hoverChanged(DisplayObject& pet, bool hovered) override;
    void droppedRight(DisplayObject& box, DisplayObject& pet) override;
    void droppedWrong(DisplayObject& box, DisplayObject& pet) override;

    // The pets and boxes of the group in play.
    Ref<Sprite> page;
};

class PetsCompController : public GameController<PetsCompView, PetsCompModel> {
    void startDisplayingItems() override;
};

}  // namespace kz
