/*
 * Runs a game of carrying food boxes to sick pets. The model deals a group, the view lays it out
 * and raises animalsReady once it is in place, and that signal asks the model for the first item.
 * Good answers ask for the next until the whole group has been asked, when a new one is dealt.
 * Boxes and pets are matched by clip name, which holds the key.
 */
#include "app/activities/pets/comp/PetsCompController.h"

#include "app/activities/DecorSize.h"
#include "app/model/ActivityContent.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"

namespace kz {
namespace {

using ResolutionTools::pos;
using ResolutionTools::posX;

constexpr int petsPerGroup = 4;
constexpr Seconds walkTime = 2s;
// The pets on their cushions along the table, in design units: the first stands clear of the vet's hair, even as it
// hops once healed or has its bowl, and the last cushion is still on the table.
constexpr double firstPet = 468, petStep = 200;

}  // namespace

PetsCompModel::PetsCompModel() : groups(ActivityContent::themeWords(), petsPerGroup) {}

void PetsCompModel::setNewPetGroup() {
    newPetGroup.dispatch(groups.deal());
}

void PetsCompModel::setNewItem() {
    // Dealing a group announces no item here: animalsReady calls this again once the new pets have
    // arrived.
    groups.allAsked() ? setNewPetGroup() : announce(groups.ask());
}

PetsCompView::PetsCompView() : DropView(Aim::pointer) {
    startSounds(0.7, {"animalHappySound", "animalSadSound", "dragBoxSound"});
    MovieClip& character = ui->child("character");
    character.setTouchEnabled(false);
    character.addChild(addMouthForLipSync({31, 210}));
}

void PetsCompView::updateNewPetGroup(const std::vector<std::string>& keys) {
    // The old page stays on stage until it has scrolled out. With none before it, the new group
    // needs no walk.
    const Ref<Sprite> healed = std::exchange(page, make<Sprite>());
    ui->addChildAt(page, ui->indexOf(ui->child("character")));
    const auto place = [this](const char* clipName, const std::string& key, const std::string& label, Point at) {
        auto clip = getClip(clipName);
        clip->gotoAndStop(label);
        clip->name = key;
        clip->setPosition(pos(at));
        page->addChild(clip);
        return clip;
    };
    for (const std::string& key : keys) {
        // The zones so far give the position: 468, 668, 868, 1068. This needs the list empty at
        // the start of a group, hence the erase in droppedRight().
        zones.emplace_back(place("pets", key, key + "sick", {firstPet + petStep * std::ssize(zones), 482}))
            ->setScale(0.8);
    }
    for (const std::string& key : Random::shuffled(keys)) {
        offer(place("foodBox", key, key, {450 + 150.0 * std::ssize(things), 762}));
    }
    healed ? walkOn(healed) : animalsReady.dispatch();
}

void PetsCompView::walkOn(const Ref<Sprite>& healed) {
    MovieClip& character = ui->child("character");
    MovieClip& background = ui->child("background");
    character.gotoAndPlay(2);
    hideMouth();
    // The new page starts one decor width to the right; both pages and the background then move by
    // that same width at the same linear pace, so they scroll as one scene.
    page->x = posX(decorWidth);
    tween(healed, walkTime).x(-posX(decorWidth)).ease(Ease::linear);
    tween(page, walkTime).x(0).ease(Ease::linear);
    tween(background, walkTime).x(background.x - posX(decorWidth)).ease(Ease::linear).then([&, this, healed] {
        character.gotoAndStop(1);
        showMouth();
        healed->removeFromParent();
        // After two walks the background stands at minus two widths and jumps back to 0, which
        // relies on its picture looking the same at both.
        if (background.x <= -2 * posX(decorWidth)) background.x = 0;
        animalsReady.dispatch();
    });
}

void PetsCompView::updateNewItem(const std::string& key) {
    currentTarget = key;
    if (level > 1) delayedCall(this, 500ms, [key] { sayWord(key); });
}

bool PetsCompView::fits(const DisplayObject& box, const DisplayObject& pet) const {
    // At level 1 a box fits its own pet in whatever order; later that pet must also be the one
    // asked for.
    return box.name == pet.name && (level == 1 || pet.name == target());
}

void PetsCompView::pickedUp(DisplayObject& box) {
    SoundManager::play("dragBoxSound");
    sayPicked(box.name);
}

void PetsCompView::hoverChanged(DisplayObject& pet, bool hovered) {
    dynamic_cast<MovieClip&>(pet).gotoAndStop(pet.name + (hovered ? "outline" : "sick"));
}

void PetsCompView::droppedRight(DisplayObject& box, DisplayObject& pet) {
    // Comes before onGoodAnswer(), so that it cannot cancel what the next item schedules on this
    // view.
    killTweens(this);
    dynamic_cast<MovieClip&>(pet).gotoAndStop(pet.name);
    std::erase(zones, &pet);
    withdraw(box);
    box.removeFromParent();
    onGoodAnswer(pet, 200ms);
    SoundManager::play("animalHappySound");
}

void PetsCompView::droppedWrong(DisplayObject&, DisplayObject&) {
    SoundManager::play("animalSadSound");
    onWrongAnswer(droppedAt());
}

void PetsCompController::startDisplayingItems() {
    model->newPetGroup.add(view.get(), &PetsCompView::updateNewPetGroup);
    model->newItem.add(view.get(), &PetsCompView::updateNewItem);
    view->goodAnswer.add(model.get(), &PetsCompModel::setNewItem);
    view->animalsReady.add(model.get(), &PetsCompModel::setNewItem);
    // Comes last: the first group has no walk, so animalsReady is raised during this very call.
    model->setNewPetGroup();
}

}  // namespace kz
