#include "app/activities/face/exp/FaceExpView.h"

#include "app/activities/PersonRig.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"

namespace kz {
namespace {

using ResolutionTools::posX;

constexpr Point faceAt{880, 368};
// The pot comes in from the left edge along the dressing table, behind Betty, and leaves by the right one.
constexpr Point potFrom{0, 448};
// Large enough to read the part on its label from across the table; it stands on the table's top at y 560.
constexpr double potScale = 1.4;
constexpr int potStop = 610;
constexpr int potGone = 1400;
constexpr Seconds potSlide = 500ms;
constexpr Seconds paintFade = 500ms;
constexpr Point bettyAt{300, 720};
// As long as her glad and sorry faces, which have mouths of their own.
constexpr Seconds gladFace = 1s, sorryFace = 1s;

}  // namespace

void FaceExpModel::setNewItem() {
    if (!currentFace || currentFace->allItemsAdded()) {
        if (currentFace) currentFace->dispose();
        currentFace = facesLeft.draw();
        currentFace->init();
        newModel.dispatch(currentFace);
    }
    ExpModel::setNewItem();
}

FaceExpView::FaceExpView() {
    startSounds(1, {"pot_arrive", "pot_leave", "happy", "sad"});
    addMouthForLipSync(mouthOfPerson(bettyAt, 1));
}

void FaceExpView::updateModel(const Ref<FaceModel>& next) {
    face = next;
    face->view->setPosition(ResolutionTools::pos(faceAt));
    MovieClip& container = ui->child("modelContainer");
    container.removeChildren();
    container.addChild(face->view);
}

void FaceExpView::present(const std::string& key) {
    disposeKivoBubble();
    if (pot) takePotAway();
    pot = getClip("pot");
    pot->gotoAndStop(key);
    pot->name = key;
    pot->setPosition(ResolutionTools::pos(potFrom));
    pot->setScale(potScale);
    ui->get<MovieClip>("potContainer").addChild(pot);
    tween(pot, potSlide).x(posX(potStop));
    SoundManager::play("pot_arrive");
    activateSoundTool();
}

void FaceExpView::celebrate() {
    inactivateSoundTool();
    disposeKivoBubble();
    face->addItem(pot->name);
    DisplayObject& paint = face->view->child(pot->name);
    paint.alpha = 0;
    tween(paint, paintFade).alpha(1);
    face->feel(true);
    react("goodAnswer", gladFace);
    SoundManager::play("happy");
    takePotAway();
}

// The part stays bare, and the child is sorry.
void FaceExpView::skip() {
    disposeKivoBubble();
    face->feel(false);
    react("wrongAnswer", sorryFace);
    SoundManager::play("sad");
    takePotAway();
}

// The child in the chair is sorry too, for a moment, at an answer not understood.
void FaceExpView::onWrongAnswer(Rect answered, Seconds delay) {
    ExpView::onWrongAnswer(answered, delay);
    if (face && isPlaying()) face->feel(false);
}

void FaceExpView::takePotAway() {
    if (!pot) return;
    SoundManager::play("pot_leave");
    tween(pot, potSlide, Replace::all).x(posX(potGone)).then([gone = pot] { gone->removeFromParent(); });
    pot = nullptr;
}

Ref<ActivityController> buildFaceExp(const ExpDelays& delays) {
    const auto view = make<FaceExpView>();
    const auto model = make<FaceExpModel>();
    model->newModel.add(view.get(), &FaceExpView::updateModel);
    return make<ExpController>(view, model, delays);
}

}  // namespace kz
