#include "app/activities/meals/comp/MealsCompController.h"

#include <algorithm>

#include "app/activities/meals/comp/MealsCompDish.h"
#include "app/model/ActivityContent.h"
#include "app/sound/SoundManager.h"

namespace kz {
namespace {

constexpr Size bubbleBox{136, 158};
constexpr Seconds bubbleFade = 500ms;
// Once the second dish rides, and early enough that the bubble shows it as the countdown ends.
constexpr Seconds firstTarget = 1700ms;
// After the good answer's feedback, which comes half a second after the drop.
constexpr Seconds nextTarget = 1s;

std::vector<std::string> menu() {
    return ActivityContent::themeWords();
}

}  // namespace

MealsCompModel::MealsCompModel() : StreamModel(mealsStream, menu()), itemsLeft(menu()), menuSize(menu().size()) {}

std::string MealsCompModel::drawThing() {
    if (std::string back = targetComingBack(); !back.empty()) return back;
    if (onStage().size() >= menuSize) return "";
    for (;;) {
        std::string key = itemsLeft.draw();
        if (std::ranges::find(onStage(), key) == onStage().end()) return key;
    }
}

MealsCompView::MealsCompView()
    : DropView(Aim::pointer),
      character(ui->child("character")),
      bubble(*this, ui->child("bubble"), bubbleBox),
      millSprite(ui->add<Sprite>()) {
    millSprite->name = "millSprite";
    // The dishes ride the belts drawn there, in the same units.
    const MovieClip& belts = ui->child("room.belts");
    millSprite->setPosition(belts.position());
    millSprite->scaleX = belts.scaleX;
    millSprite->scaleY = belts.scaleY;
    // The kitchen and its belts never change: as one picture, they are copied under the dishes that ride over them
    // rather than blended layer by layer.
    ui->child("room").cacheAsBitmap = true;
    // What falls off the last belt goes behind the tub's front.
    ui->addChild(ui->child("tub"));
    startSounds(1, {"treadmill", "drag"});
    SoundManager::play("treadmill", true);
    addMouthForLipSync({332, 518});
    zones = {character};
}

void MealsCompView::addItemToTreadmill(const std::string& key) {
    const auto dish = make<MealsCompDish>(key);
    millSprite->addChild(dish);
    dishes.enter(dish);
    offer(dish);
    dish->dishRemoved.add(
        this, [this, left = dish.get()](const std::string&, bool validated) { dishLeft(*left, validated); });
}

void MealsCompView::dishLeft(DisplayObject& dish, bool validated) {
    const Ref<DisplayObject> kept = dish;
    withdraw(kept);
    dishes.leave(kept, validated);
}

void MealsCompView::updateNewItem(const std::string& key) {
    ActivityView::updateNewItem(key);
    if (level == 1) bubble.show(key);
}

bool MealsCompView::fits(const DisplayObject& dish, const DisplayObject&) const {
    return dish.name == target();
}

Ref<DisplayObject> MealsCompView::standIn(DisplayObject& dish) {
    const auto copy = getClip("dish");
    copy->gotoAndStop(dish.name);
    copy->name = dish.name;
    // As large as the dish on its belt.
    copy->setScale(millSprite->scaleX);
    // The finger holds it by its middle: a dish stands on its origin.
    copy->y = copy->height() / 2;
    return copy;
}

void MealsCompView::pickedUp(DisplayObject& dish) {
    SoundManager::play("drag");
    sayPicked(dish.name);
}

void MealsCompView::hoverChanged(DisplayObject&, bool hovered) {
    hovered ? character.gotoAndStop("over") : character.gotoAndStop(1);
}

void MealsCompView::droppedRight(DisplayObject& dish, DisplayObject&) {
    onGoodAnswer(droppedAt());
    if (level == 1) tween(ui->child("bubble"), bubbleFade).alpha(0);
    react(character, "goodAnswer", nullptr, 1500ms);
    // One that has fallen off the last belt meanwhile has been reported already.
    dynamic_cast<MealsCompDish&>(dish).dispose(true);
}

void MealsCompView::droppedWrong(DisplayObject&, DisplayObject&) {
    // Nothing is wanted yet, or the last one has just been served: the dish goes back to its belt.
    if (target().empty()) return;
    onWrongAnswer(droppedAt());
    react(character, "wrongAnswer", nullptr, 1400ms);
}

void MealsCompView::pause() {
    DropView::pause();
    SoundManager::stop("treadmill");
}

void MealsCompView::resume() {
    DropView::resume();
    if (isPlaying()) SoundManager::play("treadmill", true);
}

void MealsCompView::finish() {
    SoundManager::stop("treadmill");
    // The belts empty at once, and no removal reaches the model.
    dishes.left.removeAll();
    for (const auto& dish : std::vector(dishes.things)) dynamic_cast<MealsCompDish&>(*dish).dispose(false);
    dishes.clear();
}

MealsCompController::MealsCompController() {
    model->newThingToAdd.add(view.get(), &MealsCompView::addItemToTreadmill);
    view->dishes.left.add(model.get(), &StreamModel::removeThing);
}

void MealsCompController::startDisplayingItems() {
    model->newItem.add(view.get(), &MealsCompView::updateNewItem);
    view->goodAnswer.add(this, [this] { delayedCall(this, nextTarget, [this] { model->setNewItem(); }); });
    delayedCall(this, firstTarget, [this] { model->setNewItem(); });
}

}  // namespace kz
