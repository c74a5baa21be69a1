/*
 * Runs the speaking game in which customers are dressed one garment at a time. The model picks the
 * customer and the wish; newModel tells the view to change customers behind the curtain, and each
 * answer or skip runs the sewing machine.
 */
#include "app/activities/everydayClothes/exp/EverydayClothesExpView.h"

#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"

namespace kz {

// Between them, the speaking game's models wear each word of the theme once.
EverydayClothesExpModel::EverydayClothesExpModel() : modelLeft(EverydayClothesModel::all()) {
    skipItemTimerComplete.add(this, [this] { skipped = true; });
}

void EverydayClothesExpModel::setNewItem() {
    // The first call has no customer yet. After a skip the flag is cleared as it is read, so one
    // skip changes the customer once.
    if (!currentModel || std::exchange(skipped, false)) return setNewModel();
    if (currentModel->allItemsAdded()) return delayedCall(this, 1s, [this] { setNewModel(); });
    ExpModel::setNewItem();
}

void EverydayClothesExpModel::setNewModel() {
    if (currentModel) currentModel->dispose();
    currentModel = modelLeft.draw();
    currentModel->init();
    // Sent before the wish is drawn, so that the view has its new customer, and modelArrives set,
    // when the wish is presented.
    newModel.dispatch(currentModel);
    ExpModel::setNewItem();
}

EverydayClothesExpView::EverydayClothesExpView() : bubble(*this, ui->child("bubble"), {176, 158}) {
    startSounds(0.2, {"curtainCloseSound", "curtainOpenSound", "machineBrokenSound", "machineSound", "boyHappy",
                      "boySad", "girlHappy", "girlSad"});
    addMouthForLipSync({350, 463});
    // Ends the hiding that sew() began.
    ui->child("machine").on("animFinished").add(this, [this] { showMouth(); });
}

void EverydayClothesExpView::updateModel(const Ref<EverydayClothesModel>& next) {
    modelArrives = true;
    const auto reveal = [this] {
        model->view->setPosition(ResolutionTools::pos({890, 740}));
        ui->child("modelContainer").addChild(model->view);
        SoundManager::play("curtainOpenSound");
        ui->child("curtain").gotoAndPlay("open");
    };
    // The first customer has nobody to replace and appears at once. For later ones the curtain
    // closes first, and reveal, run 500 ms later, reads the member model, by then the new
    // customer.
    if (!std::exchange(model, next)) return reveal();
    SoundManager::play("curtainCloseSound");
    ui->child("curtain").gotoAndPlay("close");
    delayedCall(this, 500ms, reveal);
}

void EverydayClothesExpView::celebrate() {
    sew("happy", "machineSound");
    model->addItem(target());
    // The sound's name is worked out now, so it stays this customer's even if model changes within
    // the 800 ms.
    after(800ms, [sound = voice("Happy")] { SoundManager::play(sound); });
}

void EverydayClothesExpView::skip() {
    sew("sad", "machineBrokenSound");
    // The tailor's shrug is enough: the customer holds the knot the machine made and is not sorry for it.
    model->addItem("wrong");
    SoundManager::play(voice("Sad"));
}

void EverydayClothesExpView::sew(const char* mood, const char* sound) {
    bubble.hide();
    hideMouth();
    ui->child("machine").gotoAndPlay(mood);
    SoundManager::play(sound);
}

std::string EverydayClothesExpView::voice(const std::string& mood) const {
    // Gives "girlHappy" or "boySad", for example, which must match the names loaded in the
    // constructor.
    return (model->gender == EverydayClothesModel::Gender::girl ? "girl" : "boy") + mood;
}

Ref<ActivityController> buildEverydayClothesExp(const ExpDelays& delays) {
    const auto view = make<EverydayClothesExpView>();
    const auto model = make<EverydayClothesExpModel>();
    model->newModel.add(view.get(), &EverydayClothesExpView::updateModel);
    return make<ExpController>(view, model, delays);
}

}  // namespace kz
