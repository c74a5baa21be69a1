#include "app/activities/farmAnimals/comp/FarmAnimalsCompController.h"

#include "app/model/ActivityContent.h"
#include "app/sound/SoundManager.h"
#include "runtime/core/Random.h"

namespace kz {
namespace {

constexpr Seconds fadeIn = 200ms, fadeOutTime = 500ms;
constexpr Seconds targetAfterArrival = 500ms, happyAfter = 500ms;
constexpr Seconds gladFace = 1200ms, sorryFace = 2s;
constexpr int childLooks = 4;
// The scene's frame of a spot that shows a child.
constexpr const char* childFrame = "children";

}  // namespace

FarmAnimalsCompModel::FarmAnimalsCompModel() : places(*this, farmSpots, level) {
    places.arrived.add(this, [this](const std::string&, int spot) {
        backSpotShown = backSpotShown || spot == places.count() - 1;
        if (backSpotShown) after(targetAfterArrival, [this] { setNewItem(); });
    });
}

void FarmAnimalsCompModel::setNewItem() {
    if (!places.onStage().empty()) announce(Random::pick(places.onStage()));
}

FarmAnimalsCompView::FarmAnimalsCompView() : DropView(Aim::thing), farmer(ui->child("char")), barn(ui->child("barn")) {
    startSounds(1, {"appear_disappear", "drag", "drop", "farmer_happy", "farmer_unhappy", "barn"});
    zones.emplace_back(&ui->child("doorway"));
    for (int spot = 0; spot < std::ssize(farmArrivals); ++spot) occupant(spot).setOpacity(0);
    farmer.setTouchEnabled(false);
    addMouthForLipSync({1090, 548}, 0.8);
}

MovieClip& FarmAnimalsCompView::occupant(int spot) const {
    return ui->child("animal_" + std::to_string(spot));
}

int FarmAnimalsCompView::spotOf(const DisplayObject& thing) {
    return std::stoi(thing.name.substr(thing.name.find('_') + 1));
}

std::vector<std::vector<std::string>> FarmAnimalsCompView::animalsBySpot() const {
    const auto& words = ActivityContent::themeWords();
    std::vector<std::vector<std::string>> spots;
    for (int spot = 0; spot < std::ssize(farmArrivals); ++spot) {
        auto& animals = spots.emplace_back();
        for (const std::string& label : occupant(spot).labels()) {
            if (std::ranges::find(words, label) != words.end()) animals.push_back(label);
        }
    }
    return spots;
}

void FarmAnimalsCompView::addAnimal(const std::string& animal, int spot) {
    MovieClip& clip = occupant(spot);
    withdraw(clip);
    clip.gotoAndStop(animal);
    show(clip);
}

void FarmAnimalsCompView::addChild(int spot) {
    MovieClip& clip = occupant(spot);
    withdraw(clip);
    clip.gotoAndStop(childFrame);
    clip.child("clip").gotoAndStop(1 + Random::index(childLooks));
    show(clip);
}

void FarmAnimalsCompView::show(MovieClip& clip) {
    clip.setScale(1);
    clip.setOpacity(0);
    clip.visible = true;
    // Only once it is all there can it be taken.
    tween(clip, fadeIn).alpha(1).then([this, &clip] { offer(clip); });
    SoundManager::play("appear_disappear", 0.4);
}

void FarmAnimalsCompView::animalLeft(int spot) {
    fadeOut(occupant(spot));
    SoundManager::play("appear_disappear", 0.4);
}

void FarmAnimalsCompView::fadeOut(MovieClip& clip) {
    withdraw(clip);
    tween(clip, fadeOutTime).alpha(0);
}

bool FarmAnimalsCompView::fits(const DisplayObject& thing, const DisplayObject&) const {
    const std::string shown = dynamic_cast<const MovieClip&>(thing).currentLabel();
    return level == 1 ? shown != childFrame : shown == target();
}

void FarmAnimalsCompView::pickedUp(DisplayObject& thing) {
    SoundManager::play("drag", 0.5);
    carried = spotOf(thing);
    held.dispatch(*carried);
    // At level 1 nothing is asked, and an animal taken up is named, as a thing picked up is in every game; a child of
    // the farm has no word.
    const std::string shown = dynamic_cast<const MovieClip&>(thing).currentLabel();
    if (shown != childFrame) sayPicked(shown);
}

void FarmAnimalsCompView::letGo() {
    SoundManager::play("drop", 0.5);
    // However the drag ended, in a drop, a pause or the end of the game, the occupant's time runs again; one that the
    // barn then takes is replaced all the same.
    if (const auto spot = std::exchange(carried, std::nullopt)) putBack.dispatch(*spot);
}

void FarmAnimalsCompView::hoverChanged(DisplayObject&, bool hovered) {
    barn.visible = hovered;
}

void FarmAnimalsCompView::droppedRight(DisplayObject& thing, DisplayObject& zone) {
    auto& clip = dynamic_cast<MovieClip&>(thing);
    const std::string animal = clip.currentLabel();
    // It walks on from where it was let go, in through the doors.
    const Point home = clip.position();
    const Point dropped = clip.parent()->globalToLocal(droppedAt().center());
    const Point now = clip.parent()->globalToLocal(clip.stageBounds().center());
    clip.setPosition(home + (dropped - now));
    const Point door = clip.parent()->globalToLocal(zone.stageBounds().center()) + (home - now);
    withdraw(clip);
    barn.visible = true;
    tween(clip, fadeOutTime).x(door.x).y(door.y).scale(0.5).alpha(0).then([this, &clip, home] {
        barn.visible = false;
        clip.setPosition(home);
    });
    onGoodAnswer(clip);
    react(farmer, "goodAnswer", nullptr, gladFace);
    if (level == 1) sayWord(animal);
    after(happyAfter, [] { SoundManager::play("farmer_happy"); });
    taken.dispatch(spotOf(clip));
}

void FarmAnimalsCompView::droppedWrong(DisplayObject& thing, DisplayObject&) {
    react(farmer, "wrongAnswer", nullptr, sorryFace);
    SoundManager::play("farmer_unhappy");
    SoundManager::play("barn");
    // A child is sent out of the yard, which is no mistake at level 1; an animal not asked for goes back to its
    // spot, and counts as a wrong answer.
    if (level == 1) {
        fadeOut(dynamic_cast<MovieClip&>(thing));
        taken.dispatch(spotOf(thing));
    } else {
        onWrongAnswer(droppedAt());
    }
}

void FarmAnimalsCompView::finish() {
    withdrawAll();
    barn.visible = false;
}

FarmAnimalsCompController::FarmAnimalsCompController() {
    view->held.add(model.get(), &FarmAnimalsCompModel::held);
    view->putBack.add(model.get(), &FarmAnimalsCompModel::putBack);
    view->taken.add(model.get(), &FarmAnimalsCompModel::taken);
    model->places.setPlaces(view->animalsBySpot());
    model->places.arrived.add(view.get(), &FarmAnimalsCompView::addAnimal);
    model->places.decoyArrived.add(view.get(), &FarmAnimalsCompView::addChild);
    model->places.left.add(view.get(), [this](const std::string&, int spot) { view->animalLeft(spot); });
    model->newItem.add(view.get(), &FarmAnimalsCompView::updateNewItem);
}

void FarmAnimalsCompController::startDisplayingItems() {
    model->start();
}

}  // namespace kz
