#include "app/activities/seaAnimals/comp/SeaAnimalsCompController.h"

#include <algorithm>

#include "app/model/ActivityContent.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"

namespace kz {
namespace {

using ResolutionTools::posY;

constexpr const char* places[] = {"swimmingAnimal0", "swimmingAnimal1", "walkingAnimal0", "walkingAnimal1"};
// The highest and lowest y of each swimmer's place.
constexpr std::pair<int, int> floating[] = {{235, 250}, {238, 253}};
constexpr Seconds floatTime = 1200ms;
constexpr Seconds photoFade = 200ms;
constexpr Seconds wornFor = 500ms;
constexpr Seconds fadeTime = 500ms;
constexpr Seconds nextTargetAfter = 500ms;

// The animal clip that holds a zone.
MovieClip& animalOf(const DisplayObject& zone) {
    return dynamic_cast<MovieClip&>(*zone.parent());
}

}  // namespace

SeaAnimalsCompModel::SeaAnimalsCompModel() : itemsLeft(ActivityContent::themeWords()) {}

void SeaAnimalsCompModel::setSwimmers(std::vector<std::string> animals) {
    swimmers = std::move(animals);
}

void SeaAnimalsCompModel::getNewAnimal(const std::string& place) {
    const bool swimming = place.find("swimming") != std::string::npos;
    std::vector<std::string> unwanted = animalsOnStage;
    for (const std::string& key : ActivityContent::themeWords()) {
        if ((std::ranges::find(swimmers, key) != swimmers.end()) != swimming) unwanted.push_back(key);
    }
    const std::string animal = itemsLeft.drawExcept(unwanted);
    animalsOnStage.push_back(animal);
    newAnimal.dispatch(place, animal);
}

void SeaAnimalsCompModel::setNewItem() {
    std::erase(animalsOnStage, currentItem());
    if (animalsOnStage.empty()) return;
    announce(Random::pick(animalsOnStage));
}

SeaAnimalsCompView::SeaAnimalsCompView() : DropView(Aim::pointer) {
    startSounds(1, {"drag", "drop"});
    ui->child("character").gotoAndStop(level == 1 ? 1 : 2);
    ui->child("character").setTouchEnabled(false);
    ui->child("animalPhoto").setTouchEnabled(false);
    MovieClip& jewel = ui->child("jewel");
    jewel.alpha = 0;
    floatSwimmers();
}

std::vector<std::string> SeaAnimalsCompView::swimmers() const {
    std::vector<std::string> animals;
    for (const auto& animal : ui->child("swimmers").children()) animals.push_back(animal->name);
    return animals;
}

void SeaAnimalsCompView::floatSwimmers() {
    // Both start over when the first one is back down.
    for (int i = 0; i < 2; ++i) {
        MovieClip& place = ui->child(places[i]);
        tween(place, floatTime).y(posY(floating[i].first)).ease(Ease::linear).then([this, &place, i] {
            tween(place, floatTime).y(posY(floating[i].second)).ease(Ease::linear).then([this, i] {
                if (i == 0) floatSwimmers();
            });
        });
    }
}

void SeaAnimalsCompView::initAnimals() {
    for (const char* place : places) needNewAnimal.dispatch(place);
}

void SeaAnimalsCompView::addNewAnimal(const std::string& place, const std::string& animal) {
    auto clip = getClip(animal);
    clip->name = animal;
    clip->gotoAndStop(1);
    ui->child(place).addChild(clip);
    zones.push_back(Ref<DisplayObject>(clip->child("activeZone")));
}

void SeaAnimalsCompView::updateNewItem(const std::string& key) {
    currentTarget = key;
    MovieClip& jewel = ui->child("jewel");
    jewel.gotoAndStop(key);
    jewel.alpha = 1;
    if (level > 1) {
        if (!lastNamed.empty()) SoundManager::stop("activity-" + lastNamed);
        sayWord(key);
    } else {
        MovieClip& photo = ui->child("animalPhoto");
        photo.gotoAndStop(key);
        tween(photo, photoFade).alpha(1);
    }
    lastNamed = key;
    offer(Ref<DisplayObject>(jewel));
}

bool SeaAnimalsCompView::fits(const DisplayObject&, const DisplayObject& zone) const {
    return animalOf(zone).name == target();
}

void SeaAnimalsCompView::pickedUp(DisplayObject&) {
    SoundManager::play("drag");
}

void SeaAnimalsCompView::hoverChanged(DisplayObject& zone, bool hovered) {
    animalOf(zone).gotoAndStop(hovered ? "over" : "rest");
}

void SeaAnimalsCompView::droppedRight(DisplayObject& jewel, DisplayObject& zone) {
    SoundManager::play("drop");
    const Ref<MovieClip> animal = animalOf(zone);
    onGoodAnswer(*animal);
    // Found, it takes neither the jewel nor a second drop while it fades.
    std::erase(zones, Ref<DisplayObject>(zone));
    withdraw(Ref<DisplayObject>(jewel));
    jewel.alpha = 0;
    tween(ui->child("animalPhoto"), photoFade).alpha(0);
    animal->gotoAndStop("rest");
    animal->child("animal").child("jewel").alpha = 1;
    if (level == 1) sayWord(animal->name);
    delayedCall(*animal, wornFor, [this, animal] {
        tween(animal, fadeTime).alpha(0).then([this, animal] {
            const std::string place = animal->parent()->name;
            killTweens(*animal);
            animal->removeFromParent();
            needNewAnimal.dispatch(place);
        });
    });
}

void SeaAnimalsCompView::droppedWrong(DisplayObject&, DisplayObject& zone) {
    SoundManager::play("drop");
    onWrongAnswer(animalOf(zone));
}

SeaAnimalsCompController::SeaAnimalsCompController() {
    model->setSwimmers(view->swimmers());
    model->newAnimal.add(view.get(), &SeaAnimalsCompView::addNewAnimal);
    view->needNewAnimal.add(model.get(), &SeaAnimalsCompModel::getNewAnimal);
    view->initAnimals();
}

void SeaAnimalsCompController::startDisplayingItems() {
    model->newItem.add(view.get(), &SeaAnimalsCompView::updateNewItem);
    view->goodAnswer.add(this, [this] { delayedCall(this, nextTargetAfter, [this] { model->setNewItem(); }); });
    model->setNewItem();
}

}  // namespace kz
