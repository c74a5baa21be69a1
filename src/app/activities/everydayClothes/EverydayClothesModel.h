#pragma once

#include "app/activities/mechanics/FittedFigure.h"

namespace kz {

// A fashion model to dress, in the listening game and in the speaking game.
class EverydayClothesModel : public FittedFigure {
public:
    enum class Gender { girl, boy };

    EverydayClothesModel(std::string name, std::vector<std::string> garments, Gender gender)
        : FittedFigure(std::move(name), std::move(garments), Children::things), gender(gender) {}

    static Ref<EverydayClothesModel> create(const char* name, Gender gender, std::vector<std::string> garments) {
        return make<EverydayClothesModel>(name, std::move(garments), gender);
    }

    const Gender gender;
};

}  // namespace kz
