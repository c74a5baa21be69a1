#include "app/activities/summerClothes/comp/SummerClothesCompController.h"

#include <array>

#include "app/activities/PersonRig.h"
#include "app/model/ActivityContent.h"

namespace kz {
namespace {

// The rail's hangers, the shelf and the floor beside the wardrobe, in the decor. The shelf's things keep clear of
// Emma's hair even on a 4:3 screen, and the umbrella's canopy stands above them.
constexpr std::array<double, 3> wardrobeX{470, 630, 790};
constexpr std::array<double, 3> shelfX{472, 612, 752};
constexpr double railY = 150;
constexpr double shelfY = 560;
constexpr Point bigAt{826, 700};
constexpr Point emmaAt{298, 700};
constexpr double emmaScale = 0.9;
constexpr Seconds gladFace = 1200ms, sorryFace = 1s;

std::vector<Ref<FittedFigure>> friends() {
    std::vector<Ref<FittedFigure>> all;
    for (int look = 1; look <= 7; ++look) {
        for (const char* second : {"", "b"}) {
            all.push_back(make<SummerClothesModel>("model" + std::to_string(look) + second));
        }
    }
    return all;
}

}  // namespace

// At level 3 the word asked is said again less often.
SummerClothesCompModel::SummerClothesCompModel() : FittingModel(friends()) {
    if (level == 3) additionalRepeatDelay = 5s;
}

SummerClothesCompView::SummerClothesCompView()
    : FittingView({.figureContainer = "modelContainer",
                   .thingsContainer = "clothesContainer",
                   .figureAt = {1040, 712},
                   .pickSound = "getSound",
                   .fitSound = "dropSound",
                   .missIsWrong = false,
                   .orderCard = "sign"}) {
    startSounds(1);
    ui->child("character").setTouchEnabled(false);
    addMouthForLipSync(mouthOfPerson(emmaAt, emmaScale), emmaScale);
}

void SummerClothesCompView::stock() {
    // Each kind of thing has its clip, with a frame for each thing of that kind.
    const Ref<MovieClip> rail = getClip("hangedClothes");
    const Ref<MovieClip> shelf = getClip("hoverClothes");
    std::vector<std::string> hanged;
    std::vector<std::string> lying;
    std::vector<std::string> big;
    for (const std::string& key : ActivityContent::themeWords()) {
        (rail->hasLabel(key) ? hanged : shelf->hasLabel(key) ? lying : big).push_back(key);
    }
    for (std::size_t slot = 0; const std::string& key : selection(hanged, wardrobeX.size())) {
        shelve("hangedClothes", key, {wardrobeX.at(slot++), railY});
    }
    for (std::size_t slot = 0; const std::string& key : selection(lying, wardrobeX.size())) {
        shelve("hoverClothes", key, {shelfX.at(slot++), shelfY});
    }
    for (const std::string& key : selection(big, 1)) shelve("bigClothes", key, bigAt);
}

void SummerClothesCompView::droppedRight(DisplayObject& thing, DisplayObject& friendToDress) {
    FittingView::droppedRight(thing, friendToDress);
    react(ui->child("character"), "right", nullptr, gladFace);
}

void SummerClothesCompView::answeredWrong(DisplayObject& thing) {
    FittingView::answeredWrong(thing);
    figure->sadFace();
    react(ui->child("character"), "wrong", nullptr, sorryFace);
}

}  // namespace kz
