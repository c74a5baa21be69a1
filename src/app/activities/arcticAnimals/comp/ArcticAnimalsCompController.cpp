#include "app/activities/arcticAnimals/comp/ArcticAnimalsCompController.h"

#include "app/model/ActivityContent.h"
#include "app/sound/SoundManager.h"
#include "runtime/core/Random.h"

namespace kz {
namespace {

// Together, the theme's words.
const std::array<std::vector<std::string>, arcticZoneCount> zoneAnimals{{
    {"moose", "polar_bear", "husky", "walrus"},
    {"seal", "bison", "reindeer"},
    {"lemming", "owl", "arctic_fox"},
    {"killer_whale", "penguin", "puffin"},
}};

constexpr Seconds fadeInTime = 500ms;
constexpr Seconds revealTime = 200ms;
constexpr Seconds shownAfterFind = 1s;
constexpr Seconds fadeOutAfterFind = 500ms;
constexpr Seconds staysBeforeLeaving = 1s;
constexpr Seconds fadeOutOnLeaving = 200ms;
constexpr double arrivalVolume = 0.2;
// From the view's good-answer report, which comes half a second after the release.
constexpr Seconds nextTargetAfter = 1600ms;

}  // namespace

ArcticAnimalsCompModel::ArcticAnimalsCompModel()
    : zonesLeft{DrawPool<>(zoneAnimals[0]), DrawPool<>(zoneAnimals[1]), DrawPool<>(zoneAnimals[2]),
                DrawPool<>(zoneAnimals[3])},
      spots(*this, arcticSpots, level) {
    spots.arrived.add(this, [this](int place, bool) { setNewAnimal(place + 1); });
    spots.left.add(this, [this](int place) { animalLeaves(place + 1); });
}

int ArcticAnimalsCompModel::zoneOf(const std::string& animal) {
    for (int zone = 0; zone < arcticZoneCount; ++zone) {
        if (std::ranges::find(zoneAnimals.at(zone), animal) != zoneAnimals.at(zone).end()) return zone + 1;
    }
    throw std::out_of_range("No zone holds " + animal);
}

void ArcticAnimalsCompModel::start() {
    spots.start();
}

void ArcticAnimalsCompModel::setNewAnimal(int zone) {
    animalsOnStage.push_back(zonesLeft.at(zone - 1).draw());
    newAnimalToShow.dispatch(animalsOnStage.back(), zone);
}

void ArcticAnimalsCompModel::setNewItem() {
    announce(animalsOnStage.empty() ? std::string() : Random::pick(animalsOnStage));
}

void ArcticAnimalsCompModel::animalLeaves(int zone) {
    std::erase_if(animalsOnStage, [zone](const std::string& animal) { return zoneOf(animal) == zone; });
    hideAnimal.dispatch(zone);
}

void ArcticAnimalsCompModel::removeAnimal(const std::string& animal) {
    std::erase(animalsOnStage, animal);
    spots.cleared(zoneOf(animal) - 1);
}

ArcticAnimalsCompView::ArcticAnimalsCompView() {
    std::vector<std::string> effects{"happy", "sad", "brush"};
    for (const std::string& animal : ActivityContent::getThemeVocabularyList("arcticAnimals")) {
        effects.push_back(animal + "sfx");
    }
    startSounds(1, effects);
    addMouthForLipSync({322, 572}, 0.7);
    ui->child("snow").setTouchEnabled(false);
    scribble.brushing = [](bool on) { on ? SoundManager::play("brush", true) : SoundManager::stop("brush"); };
    scribble.judged = [this](DisplayObject& animal) { judge(animal); };
}

void ArcticAnimalsCompView::showAnimal(const std::string& animal, int zoneNumber) {
    const Ref<MovieClip> clip = getClip(animal);
    clip->name = animal;
    clip->setOpacity(0);
    clip->handCursor = true;
    zone(zoneNumber).addChild(clip);
    tween(clip, fadeInTime).alpha(1);
    clip->on(Event::pointerDown).add(this, [this, pressed = clip.get()] { press(*pressed); });
    SoundManager::play(animal + "sfx", false, arrivalVolume);
}

void ArcticAnimalsCompView::removeAnimalByZone(int zoneNumber) {
    MovieClip& place = zone(zoneNumber);
    if (place.numChildren() == 0) return;
    const Ref<DisplayObject> animal = &place.childAt(place.numChildren() - 1);
    tween(animal, fadeOutOnLeaving).delay(staysBeforeLeaving).alpha(0).then([animal] { animal->removeFromParent(); });
}

bool ArcticAnimalsCompView::isJudgeable(const DisplayObject& animal) const {
    // Neither fading in nor fading out, and not found already.
    return animal.alpha == 1 && animal.touchable && animal.parent() != nullptr;
}

std::vector<Ref<DisplayObject>> ArcticAnimalsCompView::rubbable() const {
    std::vector<Ref<DisplayObject>> animals;
    for (int number = 1; number <= arcticZoneCount; ++number) {
        const MovieClip& place = zone(number);
        for (int index = 0; index < place.numChildren(); ++index) {
            DisplayObject& animal = place.childAt(index);
            if (isJudgeable(animal)) animals.emplace_back(&animal);
        }
    }
    return animals;
}

bool ArcticAnimalsCompView::isWanted(const DisplayObject& animal) const {
    return level == 1 || animal.name == target();
}

void ArcticAnimalsCompView::press(MovieClip& animal) {
    if (scribble.isScribbling() || !animal.touchable) return;
    pressedOnTarget = animal.name == target();
    scribble.begin(animal, animal.child("drawingZone"));
}

void ArcticAnimalsCompView::judge(DisplayObject& animal) {
    const bool onTarget = std::exchange(pressedOnTarget, false);
    if (!isJudgeable(animal)) return;
    if (level > 1 && !onTarget) {
        onWrongAnswer(animal);
        return react("wrongAnswer", "sad", 1300ms);
    }
    // Found: it takes no more presses while it shows, so that it never scores or is judged twice.
    animal.touchable = false;
    onGoodAnswer(animal);
    react("goodAnswer", "happy", 1s);
    if (level == 1) sayWord(animal.name);
    reveal(dynamic_cast<MovieClip&>(animal));
}

void ArcticAnimalsCompView::reveal(MovieClip& animal) {
    const Ref<MovieClip> found = &animal;
    tween(animal.child("revealed"), revealTime).alpha(1).then([this, found] {
        tween(found, fadeOutAfterFind).delay(shownAfterFind).alpha(0).then([this, found] {
            // Its zone may have sent it away meanwhile.
            if (!found->parent()) return;
            found->removeFromParent();
            animalRemoved.dispatch(found->name);
        });
    });
}

void ArcticAnimalsCompView::react(const char* label, const char* sound, Seconds mouthAway) {
    hideMouth(mouthAway);
    ui->child("char").gotoAndPlay(label);
    SoundManager::play(sound);
}

void ArcticAnimalsCompView::finish() {
    // The brush may still be on the snow when time runs out.
    scribble.cancel();
}

ArcticAnimalsCompController::ArcticAnimalsCompController() {
    model->newAnimalToShow.add(view.get(), &ArcticAnimalsCompView::showAnimal);
    model->newItem.add(view.get(), &ArcticAnimalsCompView::updateNewItem);
    view->animalRemoved.add(model.get(), &ArcticAnimalsCompModel::removeAnimal);
    model->hideAnimal.add(view.get(), &ArcticAnimalsCompView::removeAnimalByZone);
    model->start();
}

void ArcticAnimalsCompController::startDisplayingItems() {
    view->goodAnswer.add(this, [this] { after(nextTargetAfter, [this] { model->setNewItem(); }); });
    model->setNewItem();
}

}  // namespace kz
