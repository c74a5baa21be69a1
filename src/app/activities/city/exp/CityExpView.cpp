#include "app/activities/city/exp/CityExpView.h"

#include "app/activities/DecorSize.h"
#include "app/model/constants/Constants.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"

namespace kz {
namespace {

using ResolutionTools::posX;

constexpr double skylineSpeed = 0.7;
constexpr Seconds driveTime = 1s;
constexpr Seconds cloudFade = 300ms;
// Where the truck stops: its cab clear of the speech button even at 4:3.
constexpr int parkedX = 815;

}  // namespace

CityExpView::CityExpView() {
    startSounds(0.2, {"siren", "fire"});
    ui->child("cloud").setOpacity(0);
    MovieClip& truck = ui->child("truck");
    // On the firefighter's face in the cab, so that it drives in with the truck.
    truck.addChild(addMouthForLipSync(Point{81, 36} - Point{Constants::IPHONEX_FORMAT_GAP, 0}, 0.38));
    truck.x = posX(98);
    truck.gotoAndPlay("drive");
    tween(truck, 1500ms).x(posX(parkedX)).then([&truck] { truck.gotoAndStop(1); });
}

void CityExpView::present(const std::string& key) {
    MovieClip& street = ui->child("buildingContainer");
    MovieClip& skyline = ui->child("smallBuildings");
    MovieClip& truck = ui->child("truck");
    if (street.numChildren() >= 2) street.childAt(0).removeFromParent();
    tween(ui->child("cloud"), cloudFade).alpha(0);

    const double place = (currentBuilding ? currentBuilding->x : 0) + posX(decorWidth);
    currentBuilding = getClip("building");
    currentBuilding->gotoAndStop(key);
    currentBuilding->x = place;
    street.addChild(currentBuilding);

    truck.gotoAndPlay("drive");
    SoundManager::play("siren", false, 0.8);
    tween(street, driveTime).x(-place).ease(Ease::linear).then([&truck] { truck.gotoAndStop(1); });
    tween(skyline, driveTime).x(skyline.x - skylineSpeed * posX(decorWidth)).ease(Ease::linear).then([&skyline] {
        if (skyline.x < -posX(scrollingPeriod)) skyline.x += posX(scrollingPeriod);
    });
    delayedCall("fire", 500ms, [this] { crackle(); });
}

void CityExpView::celebrate() {
    ui->child("truck").gotoAndPlay("stopFire");
    putOut(1s, 700ms);
}

void CityExpView::skip() {
    MovieClip& cloud = ui->child("cloud");
    tween(cloud, cloudFade).alpha(1).then([&cloud] { cloud.child("animation").gotoAndPlay(2); });
    putOut(200ms, 500ms);
}

void CityExpView::putOut(Seconds flamesAfter, Seconds silenceAfter) {
    after(flamesAfter, [building = currentBuilding] { building->child("fire").gotoAndPlay("stopFire"); });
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
