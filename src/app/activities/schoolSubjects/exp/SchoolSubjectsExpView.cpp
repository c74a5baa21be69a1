#include "app/activities/schoolSubjects/exp/SchoolSubjectsExpView.h"

#include <algorithm>

#include "app/activities/PersonRig.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"

namespace kz {
namespace {

using ResolutionTools::posX;
using ResolutionTools::posY;

// A classroom comes from above the screen and stops where the pupil can see it.
constexpr double roomX = 586;
constexpr double roomStartY = -557;
constexpr double rideHeight = 668;
constexpr double cloudsRide = 100;
// How far the room keeps from the speech buttons, and how small it may be made for that.
constexpr double clearOfButtons = 16;
constexpr double smallestScale = 0.8;
// The wall and the clouds repeat every so high.
constexpr double wallPeriod = 2304;
// Short, so that the next classroom stands at the lift soon after the last one went by.
constexpr Seconds waitBeforeRide = 300ms;
constexpr Seconds rideTime = 800ms;
// A skipped classroom's blinds come down, over that long.
constexpr Seconds blindsDown = 400ms;

}  // namespace

SchoolSubjectsExpView::SchoolSubjectsExpView() : roomLayer(make<Sprite>()) {
    startSounds(1, {"door_open", "happy", "unhappy", "elevator_loop"});
    ui->addChild(roomLayer);
    addMouthForLipSync(mouthOfPerson({360, 712}, 0.6), 0.6);
    asksOnPresenting = false;
}

void SchoolSubjectsExpView::present(const std::string& key) {
    // Only the room in view and the one arriving are kept.
    while (roomLayer->numChildren() > 1) roomLayer->childAt(0).removeFromParent();
    currentRoom = getClip("room");
    currentRoom->gotoAndStop(key);
    currentRoom->child("blinds").setOpacity(0);
    // Made smaller, where it must be, about the foot of its sill, which stays by the lift.
    const double scale = scaleBeforeTheLift(*currentRoom);
    const Rect box = currentRoom->localBounds();
    currentRoom->setScale(scale);
    currentRoom->x = posX(roomX) + box.x * (1 - scale);
    currentRoom->y = posY(roomStartY) - roomLayer->y + box.bottom() * (1 - scale);
    roomLayer->addChild(currentRoom);
    ui->child("liftButton").gotoAndPlay("press");
    // The pupil rides with the cabin, which stands still on the screen: his mouth stays on his face.
    inactivateSoundTool();
    delayedCall("elevator_loop", waitBeforeRide, [this] {
        SoundManager::play("elevator_loop", true);
        MovieClip& wall = ui->child("wall");
        MovieClip& clouds = ui->child("clouds");
        tween(wall, rideTime).y(wall.y + posY(rideHeight)).ease(Ease::linear).then([this] { arrive(); });
        tween(roomLayer, rideTime).y(roomLayer->y + posY(rideHeight)).ease(Ease::linear);
        tween(clouds, rideTime).y(clouds.y + posY(cloudsRide)).ease(Ease::linear);
    });
}

double SchoolSubjectsExpView::scaleBeforeTheLift(const DisplayObject& unscaled) const {
    // On a narrow screen the speech buttons stand over the right of the room, and the word book over its top right
    // corner: the room is made smaller until its right side keeps clear of the buttons, which lowers its top below the
    // book. They are in place, if not yet shown, as the first room comes during the countdown.
    if (!soundTool->isOnStage()) return 1;
    const double buttonsLeft = ui->globalToLocal(soundTool->stageBounds().topLeft()).x - posX(clearOfButtons);
    const Rect box = unscaled.localBounds();
    const double left = posX(roomX) + box.x;
    // Buttons at the screen's left side, as a device turned the other way has them, leave the room alone.
    if (buttonsLeft <= left || box.width <= 0) return 1;
    return std::clamp((buttonsLeft - left) / box.width, smallestScale, 1.0);
}

void SchoolSubjectsExpView::arrive() {
    SoundManager::stopPlaying("elevator_loop");
    SoundManager::play("door_open");
    activateSoundTool();
    askQuestion();
    for (const char* part : {"wall", "clouds"}) {
        MovieClip& moved = ui->child(part);
        if (moved.y > posY(wallPeriod)) moved.y -= posY(wallPeriod);
    }
}

void SchoolSubjectsExpView::celebrate() {
    react("goodAnswer", 1100ms);
    SoundManager::play("happy");
}

void SchoolSubjectsExpView::skip() {
    disposeKivoBubble();
    // That lesson went by: its blinds come down.
    if (currentRoom) tween(currentRoom->child("blinds"), blindsDown).alpha(1);
    react("wrongAnswer", 1200ms);
    SoundManager::play("unhappy");
}

}  // namespace kz
