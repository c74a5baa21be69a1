#include "app/activities/arcticAnimals/comp/ArcticAnimalsCompController.h"

#include <algorithm>
#include <cmath>

#include "app/model/ActivityContent.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"
#include "runtime/core/Random.h"
#include "runtime/display/BitmapData.h"

namespace kz {
namespace {

constexpr Seconds fadeInTime = 500ms;
constexpr Seconds revealTime = 200ms;
constexpr Seconds shownAfterFind = 1s;
constexpr Seconds fadeOutAfterFind = 500ms;
constexpr Seconds staysBeforeLeaving = 1s;
constexpr Seconds fadeOutOnLeaving = 200ms;
constexpr double arrivalVolume = 0.2;
// Of 255: what is fainter is not counted as drawn.
constexpr std::uint32_t paintedAlpha = 0x40;
// The girl's mouth, in the decor's units.
constexpr Point girlMouth{322, 572};
// How much room the hint beside her face needs between her mouth and the big animal in front.
constexpr double roomBesideHer = 190;
// Where the screen shows too little of the field's left for that, the big animal's place and its shadow move right by
// that much, and the girl a part of it to the left, the screen's edge allowing.
constexpr double girlShare = 0.4;

// How far the big animal's place and the girl make way for the hint, in the decor's units: on a wide screen, nothing.
double roomWalk() {
    return std::max(0.0, ResolutionTools::seenSpan().first + roomBesideHer - girlMouth.x);
}

// From the view's good-answer report, which comes half a second after the release.
constexpr Seconds nextTargetAfter = 1600ms;

// Where an animal is drawn, for the cross of a wrong answer: what its pictures and its snow paint, on the stage. Their
// boxes reach far past a small animal, and the glow of its reveal, unseen unless it is found, further still.
Rect drawnBox(const DisplayObject& animal) {
    const Rect box = animal.stageBounds();
    if (box.isEmpty()) return box;
    BitmapData pixels(static_cast<int>(std::ceil(box.width)), static_cast<int>(std::ceil(box.height)));
    pixels.draw(Ref<DisplayObject>(const_cast<DisplayObject*>(&animal)),
                animal.stageMatrix().then(Matrix::translation(box.topLeft() * -1)));
    // Leaving out the faint fringe of a soft edge, such as the shade under a drift.
    const Rect drawn = pixels.opaqueBounds(paintedAlpha);
    if (drawn.isEmpty()) return box;
    return {box.x + drawn.x, box.y + drawn.y, drawn.width, drawn.height};
}

}  // namespace

void ArcticAnimalsCompModel::setNewItem() {
    announce(onStage().empty() ? std::string() : Random::pick(onStage()));
}

void ArcticAnimalsCompModel::removeAnimal(const std::string& animal) {
    places.remove(animal);
    places.refill(animal);
}

ArcticAnimalsCompView::ArcticAnimalsCompView() : ScribbleGame(arcticBrush) {
    std::vector<std::string> effects{"happy", "sad", "brush"};
    for (const std::string& animal : ActivityContent::themeWords()) {
        effects.push_back(animal + "sfx");
    }
    startSounds(1, effects);
    const double walk = roomWalk();
    for (const char* front : {"zone1", "shade1"}) ui->child(front).x += ResolutionTools::posX(walk * (1 - girlShare));
    ui->child("char").x -= ResolutionTools::posX(walk * girlShare);
    addMouthForLipSync({girlMouth.x - walk * girlShare, girlMouth.y}, 0.7);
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

std::vector<std::vector<std::string>> ArcticAnimalsCompView::animalsByZone() const {
    const auto& words = ActivityContent::themeWords();
    std::vector<std::vector<std::string>> zones;
    for (std::size_t index = 0; index < arcticSpots.firstArrivals.size(); ++index) {
        auto& animals = zones.emplace_back();
        for (const auto& child : ui->child("places.place" + std::to_string(index + 1)).children()) {
            if (std::ranges::find(words, child->name) != words.end()) animals.push_back(child->name);
        }
    }
    return zones;
}

bool ArcticAnimalsCompView::isJudgeable(const DisplayObject& animal) const {
    // Neither fading in nor fading out, and not found already.
    return animal.alpha == 1 && animal.touchable && animal.parent() != nullptr;
}

std::vector<Ref<DisplayObject>> ArcticAnimalsCompView::rubbable() const {
    std::vector<Ref<DisplayObject>> animals;
    for (int index = 0; index < arcticZoneCount; ++index) {
        const MovieClip& place = zone(index);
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
        onWrongAnswer(drawnBox(animal));
        return react(ui->child("char"), "wrongAnswer", "sad", 1300ms);
    }
    // Found: it takes no more presses while it shows, so that it never scores or is judged twice.
    animal.touchable = false;
    onGoodAnswer(animal);
    react(ui->child("char"), "goodAnswer", "happy", 1s);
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

void ArcticAnimalsCompView::finish() {
    // The brush may still be on the snow when time runs out.
    scribble.cancel();
}

ArcticAnimalsCompController::ArcticAnimalsCompController() {
    model->places.setPlaces(view->animalsByZone());
    model->places.arrived.add(view.get(), &ArcticAnimalsCompView::showAnimal);
    model->newItem.add(view.get(), &ArcticAnimalsCompView::updateNewItem);
    view->animalRemoved.add(model.get(), &ArcticAnimalsCompModel::removeAnimal);
    model->places.left.add(view.get(), [this](const std::string&, int zone) { view->removeAnimalByZone(zone); });
    model->start();
}

void ArcticAnimalsCompController::startDisplayingItems() {
    view->goodAnswer.add(this, [this] { after(nextTargetAfter, [this] { model->setNewItem(); }); });
    model->setNewItem();
}

}  // namespace kz
