/*
 * Frees animals by swiping across their places. Arrivals and departures in the model's places
 * reach the view as showAnimal and hideAnimal. In the view, press opens a swipe, move looks for
 * the first place crossed, and endSwipe hands the animal found there to judge. A freed animal runs
 * off first; only when it has faded does removeAnimal go back to the model. Swipes count from the
 * end of the countdown until finish, both marked by the judging flag.
 */
#include "app/activities/forestAnimals/comp/ForestAnimalsCompController.h"

#include <algorithm>
#include <cmath>

#include "app/model/ActivityContent.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/Stage.h"

namespace kz {
namespace {

// Longer than the 800 ms + 200 ms that a freed animal takes to run off and fade, so its removal is
// reported before the next request.
constexpr Seconds nextTargetAfterGoodAnswer = 2s;
constexpr Seconds fadeTime = 200ms;
constexpr Seconds goodAnswerAfter = 200ms;
constexpr Seconds runningFreeFor = 800ms;
constexpr Seconds mouthAwayWhenGlad = 1300ms;
constexpr Seconds mouthAwayWhenSorry = 1800ms;
constexpr double callVolume = 0.5;
constexpr int swipeWidth = 10;
// A quick swipe moves far between two frames: the way between them is looked at in steps this short, in pixels, so
// that the first place crossed is the one that counts.
constexpr double swipeStep = 8;

}  // namespace

void ForestAnimalsCompModel::removeAnimal(const std::string& animal) {
    if (level == 1) {
        places.remove(animal);
    } else {
        places.found(animal);
    }
}

void ForestAnimalsCompModel::setNewItem() {
    if (!animalsOnStage().empty()) announce(Random::pick(animalsOnStage()));
}

ForestAnimalsCompView::ForestAnimalsCompView() : character(ui->child("character")) {
    std::vector<std::string> effects{"happy", "unhappy"};
    for (const std::string& animal : ActivityContent::themeWords()) effects.push_back("sfx_" + animal);
    startSounds(1, effects);
    character.setTouchEnabled(false);
    ui->on(Event::pointerDown).add(this, [this](Event&) { press(); });
    addMouthForLipSync({300, 510}, 0.86);
}

// Places count from 0 in this code and from 1 in the scene: place 0 is the clip "plan1".
MovieClip& ForestAnimalsCompView::plane(int place) const {
    return ui->child("plan" + std::to_string(place + 1));
}

// A child of a place counts as an animal only if its name is a theme word. The index in the outer
// list is the place number that later comes back to showAnimal and hideAnimal.
std::vector<std::vector<std::string>> ForestAnimalsCompView::animalsByPlace() const {
    const auto& words = ActivityContent::themeWords();
    std::vector<std::vector<std::string>> places;
    for (int place = 0; place < placeCount(); ++place) {
        auto& animals = places.emplace_back();
        for (const auto& child : plane(place).children()) {
            if (std::ranges::find(words, child->name) != words.end()) animals.push_back(child->name);
        }
    }
    return places;
}

bool ForestAnimalsCompView::isTrapped(const MovieClip& animal) {
    const DisplayObject& trap = animal.child("trap");
    return trap.visible && trap.alpha > 0;
}

// Looks from the topmost child down and stops at the first one that can be seen at all, so an
// animal still fading in or out can be picked. Returns null for an empty place.
MovieClip* ForestAnimalsCompView::pickable(int zone) const {
    const MovieClip& place = plane(zone);
    for (int index = place.numChildren() - 1; index >= 0; --index) {
        auto* animal = dynamic_cast<MovieClip*>(&place.childAt(index));
        if (!animal || animal->name == "hit" || !animal->visible || animal->alpha <= 0) continue;
        // The last one shown is the one in the place; a freed one that is still running off is not there any more.
        return freed.contains(animal->name) ? nullptr : animal;
    }
    return nullptr;
}

bool ForestAnimalsCompView::isWanted(const MovieClip& animal) const {
    return level == 1 ? isTrapped(animal) : animal.name == target();
}

void ForestAnimalsCompView::showAnimal(const std::string& key, int zone) {
    MovieClip& place = plane(zone);
    // The other animals of the place go at once, without a fade, so that pickable cannot meet an
    // older one. The "hit" child keeps its opacity, as it only marks the area that move tests.
    for (const auto& child : place.children()) {
        if (child->name != "hit" && child->name != key) child->setOpacity(0);
    }
    MovieClip& animal = place.child(key);
    MovieClip& trap = animal.child("trap");
    trap.gotoAndStop(1);
    SoundManager::play("sfx_" + key, false, callVolume);
    // At level 1 half of them are free already, and must be left alone.
    trap.setOpacity(level == 1 && Random::fraction() > 0.5 ? 0 : 1);
    // Without this, an animal freed once could not be picked when it comes again.
    freed.erase(key);
    animal.setOpacity(0);
    tween(animal, fadeTime).alpha(1);
}

void ForestAnimalsCompView::hideAnimal(const std::string& key, int zone) {
    tween(plane(zone).child(key), fadeTime).alpha(0);
}

void ForestAnimalsCompView::onCountdownFinished() {
    judging = true;
}

void ForestAnimalsCompView::press() {
    // The line doubles as the sign that a swipe is under way: a second press is ignored until
    // endSwipe or finish clears it.
    if (!judging || line) return;
    pressedAt = now();
    lastPointer = stage().pointerPosition();
    line = ui->add<Shape>();
    line->touchable = false;
    line->lineStyle(ResolutionTools::posX(swipeWidth), 0xFFFFFF, 1).moveTo(ui->pointer());
    over = true;
    stage().on(Event::pointerMove).add(&swipe, [this](Event&) { move(); });
    stage().on(Event::pointerUp).add(&swipe, [this](Event&) { endSwipe(); });
    // Looks at the pressed point itself, so a press inside a place counts without any movement.
    move();
}

void ForestAnimalsCompView::move() {
    // Tested on moves only: a pointer held still keeps the swipe open until it moves or is
    // released. The late move crosses nothing, but an animal found earlier is still judged.
    if (now() - pressedAt > swipeTime) return endSwipe();
    line->lineTo(ui->pointer());
    const Point to = stage().pointerPosition();
    const Point from = std::exchange(lastPointer, to);
    if (!over) return;
    // A move of 30 pixels gives 1 + 3 = 4 steps of 7.5 pixels. The 1 keeps the division below from
    // being by zero when the pointer has not moved.
    const int steps = 1 + static_cast<int>(std::hypot(to.x - from.x, to.y - from.y) / swipeStep);
    for (int step = 0; step <= steps && over; ++step) {
        const double along = static_cast<double>(step) / steps;
        const Point at{from.x + (to.x - from.x) * along, from.y + (to.y - from.y) * along};
        for (int zone = 0; zone < placeCount() && over; ++zone) {
            if (!plane(zone).child("hit").hitTestPoint(at)) continue;
            // The first place crossed uses up the swipe even when pickable finds nothing there;
            // the line is still drawn on.
            over = false;
            animalOvered = pickable(zone);
        }
    }
}

void ForestAnimalsCompView::endSwipe() {
    swipe.cancelAll();
    if (line) line->removeFromParent();
    line = nullptr;
    over = false;
    // The animal is judged here, not when it was crossed, so its trap and the target are read at
    // the end of the swipe.
    if (const Ref<MovieClip> animal = std::exchange(animalOvered, nullptr); animal && judging) judge(*animal);
}

void ForestAnimalsCompView::judge(MovieClip& animal) {
    const std::string key = animal.name;
    if (!isWanted(animal)) {
        onWrongAnswer(animal);
        return react(character, "wrongAnswer", "unhappy", mouthAwayWhenSorry);
    }
    // It stays visible for about a second more; this keeps another swipe from judging it again.
    freed.insert(key);
    // Taken now, because the answer is reported 200 ms later, when the animal is already running.
    const Rect box = animal.stageBounds();
    after(goodAnswerAfter, [this, box] { onGoodAnswer(box); });
    animal.child("trap").gotoAndPlay(2);
    animal.gotoAndPlay(key + "Free");
    tween(animal, fadeTime).delay(runningFreeFor).alpha(0).then([this, key] { removeAnimal.dispatch(key); });
    react(character, "goodAnswer", nullptr, mouthAwayWhenGlad);
    if (level == 1) {
        SoundManager::play("activity-" + key);
        SoundManager::play("happy", false, callVolume);
    } else {
        SoundManager::play("happy");
    }
}

// A swipe still open is dropped without being judged.
void ForestAnimalsCompView::finish() {
    judging = false;
    swipe.cancelAll();
    if (line) line->removeFromParent();
    line = nullptr;
    animalOvered = nullptr;
}

ForestAnimalsCompController::ForestAnimalsCompController() {
    model->places.setPlaces(view->animalsByPlace());
    model->places.arrived.add(this, [this](const std::string& key, int place) { view->showAnimal(key, place); });
    model->newItem.add(this, [this](const std::string& key) { view->updateNewItem(key); });
    view->removeAnimal.add(this, [this](const std::string& key) { model->removeAnimal(key); });
    // A departure may carry an empty key, for which there is no clip to fade.
    model->places.left.add(this, [this](const std::string& key, int place) {
        if (!key.empty()) view->hideAnimal(key, place);
    });
    // At level 1 the first animals come during the countdown; at levels 2 and 3 four are there, with their calls.
    model->start();
}

void ForestAnimalsCompController::startDisplayingItems() {
    // One request per good answer, however close two come.
    view->goodAnswer.add(this, [this] { after(nextTargetAfterGoodAnswer, [this] { model->setNewItem(); }); });
    model->setNewItem();
}

}  // namespace kz
