#include "app/activities/house/exp/HouseExpView.h"

#include "app/activities/PersonRig.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"

namespace kz {
namespace {

using ResolutionTools::posX;

// Where a room stands in view, and how far the next one comes from.
constexpr double roomInView = 700;
constexpr double roomDistance = 1000;
constexpr Seconds walkTime = 1800ms;

// Lit, with its key.
Ref<MovieClip> newRoom(const std::string& key) {
    Ref<MovieClip> room = ActivityView::getClip("room");
    room->gotoAndStop(key);
    room->child("lightsOff").setOpacity(0);
    return room;
}

}  // namespace

HouseExpView::HouseExpView() {
    startSounds(0.5, {"light_off", "key"});
    // The game opens in the garden, with no key to take.
    currentRoom = newRoom("garden");
    currentRoom->child("key").visible = false;
    currentRoom->x = posX(roomInView);
    ui->child("roomContainer").addChild(currentRoom);
    addMouthForLipSync(mouthOfPerson({300, 720}, 0.62), 0.62);
}

void HouseExpView::present(const std::string& key) {
    MovieClip& rooms = ui->child("roomContainer");
    const Ref<MovieClip> previous = currentRoom;
    currentRoom = newRoom(key);
    currentRoom->x = previous->x + posX(roomDistance);
    rooms.addChild(currentRoom);
    // The room left behind fades before it passes behind the boy.
    tween(previous, walkTime / 2).alpha(0);
    // The rooms slide behind the boy, who stands still: his mouth stays on his face.
    tween(rooms, walkTime).x(-currentRoom->x + posX(roomInView)).ease(Ease::linear).then([previous] {
        previous->removeFromParent();
    });
}

void HouseExpView::celebrate() {
    currentRoom->child("key").gotoAndPlay("takeKey");
    SoundManager::play("key");
    react("goodAnswer");
}

void HouseExpView::skip() {
    currentRoom->child("lightsOff").setOpacity(1);
    SoundManager::play("light_off");
    react("wrongAnswer");
}

}  // namespace kz
