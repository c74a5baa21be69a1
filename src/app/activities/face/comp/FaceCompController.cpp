#include "app/activities/face/comp/FaceCompController.h"

#include <array>

#include "app/activities/PersonRig.h"
#include "app/activities/face/FaceModel.h"
#include "app/model/ActivityContent.h"

namespace kz {
namespace {

// Three on each of the three boards of the shelves, from the top; the first six at level 1.
constexpr std::array<Point, 9> potPos{
    {{268, 192}, {430, 192}, {592, 192}, {268, 365}, {430, 365}, {592, 365}, {268, 537}, {430, 537}, {592, 537}}};
constexpr std::size_t firstLevelPots = 6;
constexpr std::size_t pots = 8;
constexpr Seconds paintFade = 500ms;
// Betty, in the decor.
constexpr Point painterAt{1080, 742};
constexpr double painterScale = 0.9;

std::vector<Ref<FittedFigure>> modelList() {
    const auto faces = FaceModel::all();
    return {faces.begin(), faces.end()};
}

}  // namespace

FaceCompModel::FaceCompModel() : FittingModel(modelList()) {}

FaceCompView::FaceCompView()
    : FittingView({.figureContainer = "modelContainer",
                   .thingsContainer = "potContainer",
                   .figureAt = {0, 0},
                   .pickSound = "drag",
                   .fitSound = "make_up",
                   .missIsWrong = false,
                   .orderCard = "sign"}) {
    startSounds(1);
    addMouthForLipSync(mouthOfPerson(painterAt, painterScale), painterScale);
}

void FaceCompView::stock() {
    ui->child("spares.sides").visible = level == 1;
    ui->child("tableSponges").visible = level > 1;
    const auto words = selection(ActivityContent::themeWords(), level == 1 ? firstLevelPots : pots);
    // The bottom board keeps its middle free, so that the eight pots stand apart.
    for (std::size_t slot = 0, pot = 0; pot < words.size(); ++slot) {
        if (words.size() < potPos.size() && slot == potPos.size() - 2) continue;
        shelve("pot", words[pot++], potPos.at(slot));
    }
}

void FaceCompView::droppedRight(DisplayObject& pot, DisplayObject& face) {
    const std::string part = pot.name;
    FittingView::droppedRight(pot, face);
    DisplayObject& paint = figure->view->child(part);
    paint.alpha = 0;
    tween(paint, paintFade).alpha(1);
    react(true, "goodAnswer");
}

void FaceCompView::answeredWrong(DisplayObject& pot) {
    FittingView::answeredWrong(pot);
    react(false, "wrongAnswer");
}

// The child in the chair and Betty, who paints, both answer.
void FaceCompView::react(bool glad, const char* painter) {
    dynamic_cast<const FaceModel&>(*figure).feel(glad);
    ActivityView::react(ui->child("character"), painter);
}

}  // namespace kz
