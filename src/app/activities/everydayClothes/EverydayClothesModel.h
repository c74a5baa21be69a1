#pragma once

#include "app/activities/mechanics/FittedFigure.h"

namespace kz {

// A fashion model to dress, in the listening game and in the speaking game.
class EverydayClothesModel : public FittedFigure {
public:
    enum class Gender { girl, boy };

    // The garments are those that its clip holds.
    EverydayClothesModel(std::string name, Gender gender)
        : FittedFigure(std::move(name), Children::things), gender(gender) {}

    // Each of the fourteen, in the listening or the speaking game's clips: the odd looks are girls, the even boys.
    static std::vector<Ref<EverydayClothesModel>> all() {
        std::vector<Ref<EverydayClothesModel>> models;
        for (int look = 1; look <= 7; ++look) {
            for (const char* second : {"", "b"}) {
                models.push_back(make<EverydayClothesModel>("model" + std::to_string(look) + second,
                                                            look % 2 == 1 ? Gender::girl : Gender::boy));
            }
        }
        return models;
    }

    const Gender gender;
};

}  // namespace kz
