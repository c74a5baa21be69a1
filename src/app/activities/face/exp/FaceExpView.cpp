#include "app/activities/face/exp/FaceExpView.h"

#include <algorithm>

#include "app/activities/PersonRig.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"
#include "runtime/core/Runtime.h"

namespace kz {
namespace {

using ResolutionTools::posX;

constexpr Point faceAt{880, 368};
// The pot stands on the dressing table in front of the mirror, clear of Betty: it comes up there in place, and leaves
// along the table to the right, fading out well before the table's end.
constexpr Point potAt{610, 448};
// Large enough to read the part on its label from across the table; it stands on the table's top at y 560.
constexpr double potScale = 1.4, potRises = 0.8;
constexpr int potGoesTo = 860;
constexpr Seconds potComes = 300ms, potGoes = 500ms;
constexpr Seconds paintFade = 500ms;
constexpr Point bettyAt{300, 720};
// As long as her glad and sorry faces, which have mouths of their own.
constexpr Seconds gladFace = personFaceTime, sorryFace = personFaceTime;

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
    pot->setPosition(ResolutionTools::pos(potAt));
    pot->setScale(potScale * potRises);
    pot->alpha = 0;
    ui->get<MovieClip>("potContainer").addChild(pot);
    // After a skip the next pot waits for Betty's sorry face to pass, so that it is not the one she seems sorry about.
    const Seconds sorryFor = std::max(Seconds{}, sorryEnds - Runtime::current().time());
    tween(pot, potComes).delay(sorryFor).alpha(1).scale(potScale).ease(Ease::backOut).onStart([] {
        SoundManager::play("pot_arrive");
    });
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

// The part stays bare, and Betty is sorry for a moment; the child in the chair, whose face waits for its paint, keeps
// still.
void FaceExpView::skip() {
    disposeKivoBubble();
    react("wrongAnswer", sorryFace);
    sorryEnds = Runtime::current().time() + sorryFace;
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
    tween(pot, potGoes, Replace::all).x(posX(potGoesTo)).alpha(0).then([gone = pot] { gone->removeFromParent(); });
    pot = nullptr;
}

Ref<ActivityController> buildFaceExp(const ExpDelays& delays) {
    const auto view = make<FaceExpView>();
    const auto model = make<FaceExpModel>();
    model->newModel.add(view.get(), &FaceExpView::updateModel);
    return make<ExpController>(view, model, delays);
}

}  // namespace kz
