#pragma once

#include "app/activities/mechanics/FittingGame.h"

namespace kz {

// The fourteen fashion models.
class EverydayClothesCompModel : public FittingModel {
public:
    EverydayClothesCompModel();
};

// A wardrobe of five big and four small garments beside the model. At level 1 the designer shows her sketch.
class EverydayClothesCompView : public FittingView {
public:
    EverydayClothesCompView();

private:
    void stock() override;
};

class EverydayClothesCompController : public FittingController<EverydayClothesCompView, EverydayClothesCompModel> {};

}  // namespace kz
