#include "app/activities/everydayClothes/comp/EverydayClothesCompController.h"

#include "app/activities/everydayClothes/EverydayClothesModel.h"
#include "app/model/ActivityContent.h"

namespace kz {
namespace {

std::vector<Ref<FittedFigure>> modelList() {
    using enum EverydayClothesModel::Gender;
    const auto model = EverydayClothesModel::create;
    return {
        model("model1", girl, {"skirt", "glasses", "hat"}),
        model("model1b", girl, {"sweatshirt", "pants", "socks"}),
        model("model2", boy, {"suit", "tie"}),
        model("model2b", boy, {"shirt", "jeans", "belt"}),
        model("model3", girl, {"dress", "shoes"}),
        model("model3b", girl, {"skirt", "tshirt"}),
        model("model4", boy, {"jeans", "sweatshirt"}),
        model("model4b", boy, {"suit", "tie"}),
        model("model5", girl, {"socks", "slippers"}),
        model("model5b", girl, {"glasses", "slippers"}),
        model("model6", boy, {"shirt", "pants", "belt"}),
        model("model6b", boy, {"shorts", "shoes"}),
        model("model7", girl, {"shorts", "tshirt"}),
        model("model7b", girl, {"hat", "dress"}),
    };
}

}  // namespace

EverydayClothesCompModel::EverydayClothesCompModel() : FittingModel(modelList()) {}

bool EverydayClothesCompModel::isSmallItem(const std::string& key) {
    return key == "belt" || key == "glasses" || key == "hat" || key == "shoes" || key == "slippers";
}

EverydayClothesCompView::EverydayClothesCompView()
    : FittingView({.figureContainer = "modelContainer",
                   .thingsContainer = "clothesContainer",
                   .figureAt = {925, 200},
                   .pickSound = "getSound",
                   .fitSound = "dropSound"}) {
    startSounds(0.7);
    MovieClip& character = ui->child("character");
    character.gotoAndStop(level == 1 ? 1 : 2);
    character.setTouchEnabled(false);
    if (auto* sketch = character.find("sketch")) sketch->visible = false;
    addMouthForLipSync({335, 460});
}

void EverydayClothesCompView::stock() {
    if (auto* sketch = ui->find<MovieClip>("character.sketch")) {
        sketch->gotoAndStop(figure->name);
        sketch->visible = true;
    }
    std::vector<std::string> big;
    std::vector<std::string> small;
    for (const std::string& key : ActivityContent::themeWords()) {
        (EverydayClothesCompModel::isSmallItem(key) ? small : big).push_back(key);
    }
    for (double slot = 0; const std::string& key : selection(big, 5))
        shelve("bigClothes", key, {470 + 110 * slot++, 312});
    for (double slot = 0; const std::string& key : selection(small, 4))
        shelve("smallClothes", key, {470 + 150 * slot++, 218});
}

}  // namespace kz
