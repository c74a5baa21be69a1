#include "app/activities/wildAnimals/comp/WildAnimalsCompController.h"

#include <algorithm>

#include "app/activities/PersonRig.h"
#include "app/model/ActivityContent.h"
#include "app/sound/SoundManager.h"
#include "runtime/core/Random.h"

namespace kz {
namespace {

// The scene's homes, in the order of the rules' places.
constexpr const char* homeNames[] = {"sandAnimals", "herbAnimals", "lakeAnimals", "treeAnimals"};
static_assert(std::size(homeNames) == std::size(wildArrivals));
constexpr Seconds fadeIn = 500ms;
constexpr Seconds mudAfter = 30ms;
// Levels 2 and 3: the new animal of a washed home.
constexpr Seconds refillFade = 800ms;
// The keeper's glad and sorry faces have mouths of their own.
constexpr Seconds reactionTime = personFaceTime;
constexpr Seconds nextTargetAfterGoodAnswer = 700ms;
// A washed animal goes back to its home in this time, shows there clean, and fades: gone by the time that a new one
// comes there at levels 2 and 3.
constexpr Seconds washedReturn = 400ms;
constexpr Seconds washedShown = 300ms;
constexpr Seconds washedFade = 300ms;
constexpr std::string_view dirty = "_dirty";

}  // namespace

void WildAnimalsCompModel::setNewItem() {
    if (!places.onStage().empty()) announce(Random::pick(places.onStage()));
}

WildAnimalsCompView::WildAnimalsCompView() : DropView(Aim::thing) {
    startSounds(0.1, {"wash", "appear", "drag"});
    zones.emplace_back(ui->child("basinActiveZone"));
    ui->child("basin").setTouchEnabled(false);
    ui->child("bubbles").setTouchEnabled(false);
    ui->child("character").setTouchEnabled(false);
    addMouthForLipSync({306, 446}, 0.8);
    const auto scene = ui->children();
    const auto layerOf = [&](const DisplayObject* part) {
        const auto found = std::ranges::find(scene, part, [](const auto& child) { return child.get(); });
        return static_cast<int>(found - scene.begin());
    };
    for (std::size_t home = 0; home < homes.size(); ++home) {
        homes[home] = &ui->child(homeNames[home]);
        homes[home]->setOpacity(0);
        homeAt[home] = homes[home]->position();
        layers[home] = layerOf(homes[home]);
    }
}

std::vector<std::vector<std::string>> WildAnimalsCompView::animalsByHome() const {
    const auto& words = ActivityContent::themeWords();
    std::vector<std::vector<std::string>> animals;
    for (const MovieClip* home : homes) {
        auto& own = animals.emplace_back();
        for (const std::string& label : home->labels()) {
            if (std::ranges::find(words, label) != words.end()) own.push_back(label);
        }
    }
    return animals;
}

void WildAnimalsCompView::updateAnimal(const std::string& animal, int home, bool muddy) {
    MovieClip& clip = *homes.at(static_cast<std::size_t>(home));
    clip.gotoAndStop(animal + (muddy ? std::string(dirty) : ""));
    // Levels 2 and 3 fill every home before play starts.
    if (level > 1 && !isPlaying()) {
        clip.setOpacity(1);
        return offer(clip);
    }
    // In place of the one washed there, wherever it still is on its way back.
    killTweens(clip);
    clip.setPosition(homeAt.at(static_cast<std::size_t>(home)));
    clip.setOpacity(0);
    if (level == 1) SoundManager::play("appear");
    // Its mud, cut out to its shape, comes a frame or two after the animal itself, while both are still faint, so
    // that the two are not both drawn in the frame where it starts to show.
    if (muddy) {
        const Ref<MovieClip> mud(&clip.child("mud"));
        mud->visible = false;
        delayedCall(*mud, mudAfter, [mud] { mud->visible = true; });
    }
    // It can be picked up once it is fully shown, and one that comes during the countdown is by its end.
    tween(clip, shownByPlay(level > 1 ? refillFade : fadeIn)).alpha(1).then([this, &clip] { offer(clip); });
}

void WildAnimalsCompView::leave(int home) {
    MovieClip& clip = *homes.at(static_cast<std::size_t>(home));
    withdraw(clip);
    tween(clip, wildFadeOut).alpha(0);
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
    lifted = homeOf(animal);
    if (level > 1) return;
    // It does not leave while it is held.
    holding = homeOf(animal);
    held.dispatch(*holding);
    std::string name = dynamic_cast<MovieClip&>(animal).currentLabel();
    if (name.ends_with(dirty)) name.resize(name.size() - dirty.size());
    sayPicked(name);
}

void WildAnimalsCompView::letGo() {
    if (const auto home = std::exchange(lifted, std::nullopt)) {
        ui->addChildAt(Ref<DisplayObject>(homes.at(static_cast<std::size_t>(*home))),
                       layers.at(static_cast<std::size_t>(*home)));
    }
    if (const auto home = std::exchange(holding, std::nullopt)) putBack.dispatch(*home);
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
    showWashed(clip, home);
    washed.dispatch(home);
    ui->child("bubbles").gotoAndPlay(2);
    react(ui->child("character"), "happy", "wash", reactionTime);
}

void WildAnimalsCompView::showWashed(MovieClip& clip, int at) {
    // It was let go over the tub, and has been put back home since: it comes from where it was let go.
    const Point home = homeAt.at(static_cast<std::size_t>(at));
    const Point from = home + ui->globalToLocal(droppedAt().center()) - ui->globalToLocal(clip.stageBounds().center());
    std::string clean = clip.currentLabel();
    if (clean.ends_with(dirty)) clean.resize(clean.size() - dirty.size());
    clip.gotoAndStop(clean);
    clip.setPosition(from);
    clip.setOpacity(1);
    const Ref<MovieClip> washedOne(&clip);
    tween(washedOne, washedReturn).x(home.x).y(home.y).ease(Ease::quadOut).then([this, washedOne] {
        tween(washedOne, washedFade).delay(washedShown).alpha(0);
    });
}

void WildAnimalsCompView::droppedWrong(DisplayObject&, DisplayObject&) {
    onWrongAnswer(droppedAt());
    react(ui->child("character"), "notHappy", nullptr, reactionTime);
    washedClean.dispatch();
}

void WildAnimalsCompView::finish() {
    holding.reset();
    withdrawAll();
    for (MovieClip* clip : homes) killTweens(*clip);
}

WildAnimalsCompController::WildAnimalsCompController() {
    PlacedWords& places = model->places;
    places.setPlaces(view->animalsByHome());
    places.arrived.add(view.get(),
                       [this](const std::string& animal, int home) { view->updateAnimal(animal, home, true); });
    places.decoyArrived.add(
        view.get(), [this](int home) { view->updateAnimal(Random::pick(model->places.wordsOf(home)), home, false); });
    places.left.add(view.get(), [this](const std::string&, int home) { view->leave(home); });
    view->held.add(model.get(), [this](int home) { model->places.keep(home); });
    view->putBack.add(model.get(), [this](int home) { model->places.stayAnew(home); });
    view->washed.add(model.get(), [this](int home) { model->places.foundAt(home); });
    // A wrong animal in the tub takes nothing away: those on show at level 1 stay on a while, rather than leave as the
    // cross shows.
    view->washedClean.add(model.get(), [this] {
        for (int home = 0; home < std::ssize(wildArrivals); ++home) model->places.stayAnew(home);
    });
    // At level 1 the first animals come during the countdown; at levels 2 and 3 four are there when it ends.
    model->start();
}

void WildAnimalsCompController::startDisplayingItems() {
    if (view->level == 1) return;
    model->newItem.add(view.get(), &WildAnimalsCompView::updateNewItem);
    view->goodAnswer.add(this, [this] { after(nextTargetAfterGoodAnswer, [this] { model->setNewItem(); }); });
    model->setNewItem();
}

}  // namespace kz
