#include "app/activities/house/exp/HouseExpView.h"

#include "app/activities/PersonRig.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"

namespace kz {
namespace {

using ResolutionTools::posX;

// Where a room stands in view, and how far the next one comes from: far enough that the room left behind, lit or
// dark, goes wholly out of view on the widest screen, and the next one comes from beyond it.
constexpr double roomInView = 700;
constexpr double roomDistance = 1200;
constexpr Seconds walkTime = 1800ms;

// Lit, with its key to come. The attic is under the roof of a house of its own, with a ground floor below it.
Ref<MovieClip> newRoom(const std::string& key) {
    Ref<MovieClip> room = ActivityView::getClip("room");
    room->gotoAndStop(key);
    const bool attic = key == "attic";
    room->child("houseFront").visible = !attic;
    room->child("atticFront").visible = attic;
    room->child("lightsOff").setOpacity(0);
    room->child("atticLightsOff").setOpacity(0);
    return room;
}

// The dark that goes over the room when its light goes off: over the attic's opening in the roof, or the room's.
MovieClip& darkOf(MovieClip& room) {
    return room.child(room.currentLabel() == "attic" ? "atticLightsOff" : "lightsOff");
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
    // The rooms slide behind the boy, who stands still: his mouth stays on his face. The room left behind goes with
    // all it holds, its dark included.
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
    darkOf(*currentRoom).setOpacity(1);
    SoundManager::play("light_off");
    react("wrongAnswer");
}

}  // namespace kz
