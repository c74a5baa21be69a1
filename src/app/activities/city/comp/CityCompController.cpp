#include "app/activities/city/comp/CityCompController.h"

#include "app/activities/PersonRig.h"
#include "app/activities/mechanics/Halo.h"
#include "app/model/ActivityContent.h"
#include "app/model/constants/Constants.h"
#include "app/sound/SoundManager.h"
#include "runtime/core/Runtime.h"

namespace kz {
namespace {

using ResolutionTools::pos;

struct Slot {
    std::string_view name;
    Point truckAt;
    // 1 faces right.
    double facing;
};

// On the street in front of each building, the firefighter between the truck and the building.
constexpr std::array<Slot, CityCompModel::buildingsPerMap> truckPos{{
    {"left0", {270, 336}, 1},
    {"left1", {270, 642}, 1},
    {"center0", {720, 336}, -1},
    {"center1", {720, 642}, -1},
    {"right0", {1050, 336}, -1},
    {"right1", {1050, 642}, -1},
}};
// Where the truck waits, low on the lower street: the firefighter's mouth below the buildings' fronts, so that the
// hint's tail comes to it across the street rather than over what is to be found.
constexpr Point truckHome{495, 666};
// The firefighter in the truck's space: where his feet stand, and his scale.
constexpr Point firefighterFeet{118, 76};
constexpr double firefighterScale = 0.38;
constexpr Seconds TIME_BEFORE_BURNING_MIN = 900ms;
// How much longer it may take.
constexpr Seconds TIME_BEFORE_BURNING_MAX = 3s;

}  // namespace

CityCompModel::CityCompModel() : maps(ActivityContent::themeWords(), buildingsPerMap) {}

void CityCompModel::setNewMap() {
    newMap.dispatch(maps.deal());
}

void CityCompModel::setNewItem() {
    if (maps.allAsked()) setNewMap();
    announce(maps.ask());
}

CityCompView::CityCompView() : DropView(Aim::pointer), truck(ui->child("truck")) {
    startSounds(0.5, {"burned", "fire", "siren", "alarm"});
    for (const Slot& slot : truckPos) zones.emplace_back(ui->child(slot.name));
    // On the firefighter's face, so that it rides with the truck and turns with it.
    truck->addChild(addMouthForLipSync(
        mouthOfPerson(firefighterFeet, firefighterScale) - Point{Constants::IPHONEX_FORMAT_GAP, 0}, firefighterScale));
    offer(truck);
    burningTimer.completed.add(this, &CityCompView::burnDown);
    truck->child("animation").on("ANIMATION_ENDED").add(this, [this] {
        offer(truck);
        after(200ms, [this] { fireStopped.dispatch(); });
    });
}

void CityCompView::updateMap(const std::vector<std::string>& map) {
    drag.cancel();
    for (std::size_t i = 0; i < truckPos.size(); ++i) {
        MovieClip& building = ui->child(truckPos.at(i).name);
        building.gotoAndStop(map.at(i));
        building.child("fire").gotoAndStop(1);
        for (const char* part : {"fire", "firemark"}) building.child(part).setOpacity(level == 1 ? 0 : 1);
    }
    truck->setPosition(pos(truckHome));
    truck->scaleX = 1;
    if (level > 1 && !paused) SoundManager::play("fire", true);
}

void CityCompView::updateNewItem(const std::string& key) {
    currentTarget = key;
    for (const auto& zone : zones) {
        if (zone.as<MovieClip>()->currentLabel() == key) currentBuilding = zone.as<MovieClip>();
    }
    if (level > 1) return delayedCall(this, 100ms, [key] { sayWord(key); });

    for (const char* part : {"fire", "firemark"}) tween(currentBuilding->child(part), 300ms).alpha(1);
    litInFrame = Runtime::current().frameNumber();
    burningTimer.reset();
    burningTimer.setDelay(TIME_BEFORE_BURNING_MIN + TIME_BEFORE_BURNING_MAX * Random::fraction());
    // The first fire is lit during the countdown: it burns only from the end of it, when the child can put it out.
    if (paused || !isPlaying()) return;
    startBurning();
}

void CityCompView::onCountdownFinished() {
    if (level == 1 && currentBuilding && !paused) startBurning();
}

void CityCompView::startBurning() {
    burningTimer.start();
    SoundManager::play("fire", true, 0.5);
    SoundManager::play("alarm");
}

void CityCompView::burnDown() {
    // A child who did nothing is not blamed: the firefighter keeps his face, and the hand that led to the building
    // goes with its fire.
    endReminder();
    std::exchange(currentBuilding, nullptr)->gotoAndStop(target() + "_burned");
    SoundManager::play("burned");
    SoundManager::stopPlaying("fire");
    after(1s, [this] { buildingBurned.dispatch(); });
}

Ref<DisplayObject> CityCompView::hintPicture(const std::string& key) const {
    auto close = getClip("hint");
    close->gotoAndStop(key);
    return close;
}

bool CityCompView::fits(const DisplayObject&, const DisplayObject& building) const {
    return currentBuilding.get() == &building;
}

bool CityCompView::handGoesAnywhere() const {
    return false;
}

bool CityCompView::justLit() const {
    return level == 1 && litInFrame == Runtime::current().frameNumber();
}

void CityCompView::pickedUp(DisplayObject&) {
    SoundManager::play("siren", true, 0.8);
}

void CityCompView::letGo() {
    SoundManager::stopPlaying("siren");
}

void CityCompView::hoverChanged(DisplayObject& building, bool hovered) {
    // On the picture alone: the flames move, and would have the rim drawn anew in every frame.
    dynamic_cast<MovieClip&>(building).child("front").filters =
        hovered ? std::vector{halo(6, 1)} : std::vector<Filter>{};
}

void CityCompView::droppedRight(DisplayObject&, DisplayObject& building) {
    // The truck was let go before this frame, over a building whose fire is lit only now and was never seen: it put
    // out no fire, and only goes back.
    if (justLit()) return;
    const Slot& slot = *std::ranges::find(truckPos, building.name, &Slot::name);
    truck->setPosition(pos(slot.truckAt));
    truck->scaleX = slot.facing;
    burningTimer.stop();
    if (level == 1) {
        after(300ms, [key = target()] { sayWord(key); });
        after(500ms, [] { SoundManager::stopPlaying("fire"); });
    }
    onGoodAnswer(building);
    react(truck->child("firefighter"), "goodAnswer", nullptr, personFaceTime);
    withdraw(truck);
    truck->child("animation").gotoAndPlay("stopFire");
    after(1s, [saved = std::exchange(currentBuilding, nullptr)] {
        saved->child("fire").gotoAndPlay("stopFire");
        saved->child("firemark").setOpacity(0);
    });
}

void CityCompView::droppedWrong(DisplayObject&, DisplayObject&) {
    // With no fire burning, as when the building burned down while the truck was on its way, or between a fire put
    // out and the next, nothing is asked: the truck only goes back. So too in the frame in which the next fire is lit,
    // which the child, letting go before it, had not seen.
    if (!currentBuilding || justLit()) return;
    onWrongAnswer(droppedAt());
    react(truck->child("firefighter"), "wrongAnswer", nullptr, personFaceTime);
}

void CityCompView::pause() {
    DropView::pause();
    SoundManager::stopPlaying("fire");
    burningTimer.stop();
}

void CityCompView::resume() {
    DropView::resume();
    if (level == 1 && currentBuilding && isPlaying()) burningTimer.start();
    SoundManager::play("fire", true, 0.5);
}

CityCompController::CityCompController() {
    model->newMap.add(view.get(), &CityCompView::updateMap);
    model->setNewMap();
}

void CityCompController::startDisplayingItems() {
    model->newItem.add(view.get(), &CityCompView::updateNewItem);
    view->buildingBurned.add(model.get(), &CityCompModel::setNewItem);
    view->fireStopped.add(model.get(), &CityCompModel::setNewItem);
    model->setNewItem();
}

}  // namespace kz
