#pragma once

#include "app/activities/everydayClothes/EverydayClothesModel.h"
#include "app/activities/mechanics/WishBubble.h"
#include "app/activities/speaking/ExpController.h"

namespace kz {

// Asks for the garments of one fashion model after another. A skip ends the model's turn.
class EverydayClothesExpModel : public ExpModel {
public:
    EverydayClothesExpModel();

    void setNewItem() override;

    Signal<Ref<EverydayClothesModel>> newModel;

private:
    std::string drawItem() override { return currentModel->getNewItem(); }
    void setNewModel();

    DrawPool<Ref<EverydayClothesModel>> modelLeft;
    Ref<EverydayClothesModel> currentModel;
    bool skipped = false;
};

// A tailor's workshop: the machine sews each garment that is named, and breaks on a skip.
class EverydayClothesExpView : public ExpView {
public:
    EverydayClothesExpView();

    void updateModel(const Ref<EverydayClothesModel>& next);

private:
    [[nodiscard]] const DisplayObject& presented() const override { return bubble.clip(); }
    // A new customer's wish comes as the curtain opens on them; another wish of the same one once the sewing is done.
    void present(const std::string& key) override {
        bubble.show(key, std::exchange(modelArrives, false) ? 550ms : 800ms);
    }
    void celebrate() override;
    void skip() override;
    void sew(const char* mood, const char* sound);
    [[nodiscard]] std::string voice(const std::string& mood) const;

    WishBubble bubble;
    Ref<EverydayClothesModel> model;
    bool modelArrives = false;
};

Ref<ActivityController> buildEverydayClothesExp(const ExpDelays& delays);

}  // namespace kz
