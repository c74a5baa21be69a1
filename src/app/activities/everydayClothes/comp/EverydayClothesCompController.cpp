/*
 * Sets up the dressing game on top of the shared fitting classes: the model passes on the figures
 * to dress, and the view names its clips, positions and sounds. stock() then fills two shelves
 * from the theme's words, and needs figure to be set already, since the sketch shows that figure.
 */
#include "app/activities/everydayClothes/comp/EverydayClothesCompController.h"

#include "app/activities/everydayClothes/EverydayClothesModel.h"
#include "app/model/ActivityContent.h"

namespace kz {
namespace {

// Copied element by element, because a vector of derived references doesn't convert to a vector of
// base ones.
std::vector<Ref<FittedFigure>> modelList() {
    const auto models = EverydayClothesModel::all();
    return {models.begin(), models.end()};
}

}  // namespace

EverydayClothesCompModel::EverydayClothesCompModel() : FittingModel(modelList()) {}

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
    // Hidden until stock() knows which figure to show.
    if (auto* sketch = character.find("sketch")) sketch->visible = false;
    addMouthForLipSync({335, 460});
}

void EverydayClothesCompView::stock() {
    if (auto* sketch = ui->find<MovieClip>("character.sketch")) {
        sketch->gotoAndStop(figure->name);
        sketch->visible = true;
    }
    // The scene's small shelf holds what is small.
    std::vector<std::string> big;
    std::vector<std::string> small;
    const Ref<MovieClip> smallShelf = getClip("smallClothes");
    for (const std::string& key : ActivityContent::themeWords())
        (smallShelf->hasLabel(key) ? small : big).push_back(key);
    // Slots count from 0, so the garments hang at x = 470, 580, 690 and so on.
    for (double slot = 0; const std::string& key : selection(big, 5))
        shelve("bigClothes", key, {470 + 110 * slot++, 312});
    for (double slot = 0; const std::string& key : selection(small, 4))
        shelve("smallClothes", key, {470 + 150 * slot++, 218});
}

}  // namespace kz
