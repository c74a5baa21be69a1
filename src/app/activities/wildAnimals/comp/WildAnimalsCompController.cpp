#include "app/activities/wildAnimals/comp/WildAnimalsCompController.h"

#include "app/sound/SoundManager.h"
#include "runtime/core/Random.h"

namespace kz {
namespace {

// Level 1: each home shows its first animal after one to four seconds. An animal stays four seconds, fades out in half
// a second, and its home stays empty one to four seconds. Half of them come clean, and washing a clean one is wrong.
constexpr Span firstArrivals[] = {{1s, 4s}, {1s, 4s}, {1s, 4s}, {1s, 4s}};
constexpr Seconds fadeOut = 500ms;
constexpr SpotsRules comings{
    .firstArrivals = firstArrivals,
    .stay = {4s, 4s},
    .away = {fadeOut + 1s, fadeOut + 4s},
    .decoysIn = 1,
    .decoysOf = 2,
    .refillAfter = 1s,
};
constexpr Seconds fadeIn = 500ms;
// Levels 2 and 3: the new animal of a washed home.
constexpr Seconds refillFade = 800ms;
constexpr Seconds reactionTime = 900ms;
constexpr Seconds nextTargetAfterGoodAnswer = 700ms;
constexpr std::string_view dirty = "_dirty";

}  // namespace

const std::array<WildAnimalsCompModel::Home, 4> WildAnimalsCompModel::homes = {{
    {"sand", {"camel", "kangaroo", "leopard", "lion", "tiger"}},
    {"herb", {"elephant", "giraffe", "panther", "rhino", "zebra"}},
    {"lake", {"crocodile", "flamingo", "hippo"}},
    {"tree", {"bat", "monkey", "panda", "snake", "squirrel"}},
}};

void WildAnimalsCompModel::getNewAnimal(int home) {
    const std::string animal = Random::pick(homes.at(static_cast<std::size_t>(home)).animals);
    if (level > 1) animalsOnStage.push_back(animal);
    newAnimal.dispatch(home, animal);
}

void WildAnimalsCompModel::setNewItem() {
    if (!animalsOnStage.empty()) announce(Random::take(animalsOnStage));
}

WildAnimalsCompView::WildAnimalsCompView() : DropView(Aim::thing), spots(*this, comings, level) {
    startSounds(0.1, {"wash", "appear", "drag"});
    zones.emplace_back(ui->child("basinActiveZone"));
    ui->child("basin").setTouchEnabled(false);
    ui->child("bubbles").setTouchEnabled(false);
    ui->child("character").setTouchEnabled(false);
    addMouthForLipSync({306, 446}, 0.8);
    for (std::size_t home = 0; home < homes.size(); ++home) {
        homes[home] = &ui->child(std::string(WildAnimalsCompModel::homes[home].name) + "Animals");
        homes[home]->setOpacity(0);
    }
    spots.arrived.add(this, [this](int home, bool clean) {
        muddy.at(static_cast<std::size_t>(home)) = !clean;
        newAnimalNeeded.dispatch(home);
    });
    spots.left.add(this, &WildAnimalsCompView::leave);
}

void WildAnimalsCompView::initAnimals() {
    fillingAtOnce = level > 1;
    spots.start();
    fillingAtOnce = false;
}

void WildAnimalsCompView::updateAnimal(int home, const std::string& animal) {
    MovieClip& clip = *homes.at(static_cast<std::size_t>(home));
    clip.gotoAndStop(animal + (muddy.at(static_cast<std::size_t>(home)) ? std::string(dirty) : ""));
    if (fillingAtOnce) {
        clip.setOpacity(1);
        return offer(clip);
    }
    if (level == 1) SoundManager::play("appear");
    // It can be picked up once it is fully shown.
    tween(clip, level > 1 ? refillFade : fadeIn).alpha(1).then([this, &clip] { offer(clip); });
}

void WildAnimalsCompView::leave(int home) {
    MovieClip& clip = *homes.at(static_cast<std::size_t>(home));
    withdraw(clip);
    tween(clip, fadeOut).alpha(0);
}

int WildAnimalsCompView::homeOf(const DisplayObject& animal) const {
    for (std::size_t home = 0; home < homes.size(); ++home) {
        if (homes[home] == &animal) return static_cast<int>(home);
    }
    throw std::logic_error("No home is " + animal.name);
}

bool WildAnimalsCompView::fits(const DisplayObject& animal, const DisplayObject&) const {
    const std::string& look = dynamic_cast<const MovieClip&>(animal).currentLabel();
    return level == 1 ? look.ends_with(dirty) : look == target() + std::string(dirty);
}

void WildAnimalsCompView::pickedUp(DisplayObject& animal) {
    SoundManager::play("drag");
    if (level > 1) return;
    // It does not leave while it is held.
    held = homeOf(animal);
    spots.keep(*held);
    std::string name = dynamic_cast<MovieClip&>(animal).currentLabel();
    if (name.ends_with(dirty)) name.resize(name.size() - dirty.size());
    sayWord(name);
}

void WildAnimalsCompView::letGo() {
    if (const auto home = std::exchange(held, std::nullopt)) spots.stayAnew(*home);
}

void WildAnimalsCompView::hoverChanged(DisplayObject&, bool hovered) {
    ui->child("basin").gotoAndStop(hovered ? 2 : 1);
}

void WildAnimalsCompView::droppedRight(DisplayObject& animal, DisplayObject&) {
    const int home = homeOf(animal);
    MovieClip& clip = *homes.at(static_cast<std::size_t>(home));
    onGoodAnswer(droppedAt());
    withdraw(clip);
    killTweens(clip);
    clip.setOpacity(0);
    spots.find(home);
    spots.cleared(home);
    ui->child("character").gotoAndPlay("happy");
    ui->child("bubbles").gotoAndPlay(2);
    hideMouth(reactionTime);
    SoundManager::play("wash");
}

void WildAnimalsCompView::droppedWrong(DisplayObject&, DisplayObject&) {
    onWrongAnswer(droppedAt());
    ui->child("character").gotoAndPlay("notHappy");
    hideMouth(reactionTime);
}

void WildAnimalsCompView::finish() {
    held.reset();
    withdrawAll();
    for (MovieClip* clip : homes) killTweens(*clip);
}

WildAnimalsCompController::WildAnimalsCompController() {
    view->newAnimalNeeded.add(model.get(), &WildAnimalsCompModel::getNewAnimal);
    model->newAnimal.add(view.get(), &WildAnimalsCompView::updateAnimal);
    // At level 1 the first animals come during the countdown; at levels 2 and 3 four are there when it ends.
    view->initAnimals();
}

void WildAnimalsCompController::startDisplayingItems() {
    if (view->level == 1) return;
    model->newItem.add(view.get(), &WildAnimalsCompView::updateNewItem);
    view->goodAnswer.add(this, [this] { after(nextTargetAfterGoodAnswer, [this] { model->setNewItem(); }); });
    model->setNewItem();
}

}  // namespace kz
