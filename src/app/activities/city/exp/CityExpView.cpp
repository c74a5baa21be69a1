#include "app/activities/city/exp/CityExpView.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/activities/DecorSize.h"
#include "app/activities/PersonRig.h"
#include "app/model/constants/Constants.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"

namespace kz {
namespace {

using ResolutionTools::posX;

// How fast the near roofs and the far towers behind the town go by, against the street.
constexpr double skylineSpeed = 0.7, farSpeed = 0.3;
constexpr Seconds driveTime = 1s;
// Where the truck stops, left of the building and well clear of the speech button, with the firefighter on its back
// step in view at 4:3; it drives in from off the screen's left edge.
constexpr double parkedX = 400, arrivesFromX = -460;
// The firefighter on the truck's back step, in the truck's space: where her feet stand, and her scale.
constexpr Point firefighterFeet{-143, 102};
constexpr double firefighterScale = 0.78;
// While it drives, the truck rocks on its wheels: this high, this many times a second. The whole truck moves, so that
// the lip-sync mouth stays on the firefighter's face.
constexpr double rockHeight = 5;
constexpr int rocksPerSecond = 4;

}  // namespace

CityExpView::CityExpView() {
    startSounds(0.2, {"siren", "fire"});
    MovieClip& truck = ui->child("truck");
    // On the firefighter's face, so that it drives in with the truck.
    truck.addChild(addMouthForLipSync(
        mouthOfPerson(firefighterFeet, firefighterScale) - Point{Constants::IPHONEX_FORMAT_GAP, 0}, firefighterScale));
    truckRestY = truck.y;
    truck.x = posX(arrivesFromX);
    rock(1500ms);
    tween(truck, 1500ms, Replace::properties).x(posX(parkedX));
}

void CityExpView::rock(Seconds time) {
    std::vector<double> heights;
    const int rocks = std::max(1, static_cast<int>(time.count() * rocksPerSecond));
    for (int i = 0; i < rocks; ++i) {
        heights.push_back(truckRestY - ResolutionTools::posY(rockHeight));
        heights.push_back(truckRestY);
    }
    tween(ui->child("truck"), time, Replace::properties).through(Tween::Property::y, heights).ease(Ease::linear);
}

void CityExpView::present(const std::string& key) {
    MovieClip& street = ui->child("buildingContainer");
    MovieClip& truck = ui->child("truck");
    if (street.numChildren() >= 2) street.childAt(0).removeFromParent();

    const double place = (currentBuilding ? currentBuilding->x : 0) + posX(decorWidth);
    currentBuilding = getClip("building");
    currentBuilding->gotoAndStop(key);
    currentBuilding->x = place;
    street.addChild(currentBuilding);

    truck.gotoAndStop("rest");
    rock(driveTime);
    SoundManager::play("siren", false, 0.8);
    tween(street, driveTime).x(-place).ease(Ease::linear);
    for (const auto& [name, speed] : {std::pair{"smallBuildings", skylineSpeed}, {"farBuildings", farSpeed}}) {
        MovieClip& skyline = ui->child(name);
        tween(skyline, driveTime).x(skyline.x - speed * posX(decorWidth)).ease(Ease::linear).then([&skyline] {
            if (skyline.x < -posX(scrollingPeriod)) skyline.x += posX(scrollingPeriod);
        });
    }
    delayedCall("fire", 500ms, [this] { crackle(); });
}

void CityExpView::celebrate() {
    ui->child("truck").gotoAndPlay("stopFire");
    // As the first jet reaches the left window; the right one goes out as the second reaches it.
    putOut("stopFire", 250ms, 1300ms);
}

void CityExpView::skip() {
    putOut("burnOut", 0s, 500ms);
}

void CityExpView::putOut(const char* how, Seconds delay, Seconds silenceAfter) {
    after(delay, [building = currentBuilding, how] { building->child("fire").gotoAndPlay(how); });
    delayedCall("fire", silenceAfter, [] { SoundManager::stopPlaying("fire"); });
}

void CityExpView::crackle() {
    if (!paused && !target().empty()) SoundManager::play("fire", true, 0.3);
}

void CityExpView::pause() {
    ExpView::pause();
    SoundManager::stopPlaying("fire");
}

void CityExpView::resume() {
    ExpView::resume();
    crackle();
}

}  // namespace kz
