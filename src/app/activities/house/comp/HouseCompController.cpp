#include "app/activities/house/comp/HouseCompController.h"

#include "app/sound/SoundManager.h"
#include "runtime/core/Random.h"

namespace kz {
namespace {

std::vector<std::string> roomNames() {
    std::vector<std::string> rooms;
    for (const char* floor : {"roomUp", "roomDown"}) {
        for (int k = 0; k < HouseCompModel::roomsPerFloor; ++k) rooms.push_back(floor + std::to_string(k));
    }
    return rooms;
}

// From the boy on the lawn towards the rooms downstairs, in the scene's units.
constexpr Point wayToHouse{220, -170};
constexpr Seconds idleBeforeReminder = 9s;

constexpr RoomsView::Rules houseRules{
    .marker = "character",
    .longestWait = 0s,
    .shortestShow = 1500ms,
    .longestShow = 3500ms,
    .fade = 300ms,
    .countsWhileFading = true,
    .restAfterGood = 1800ms,
    .restAfterWrong = 900ms,
    .goesInWhileResting = true,
};

}  // namespace

HouseCompModel::HouseCompModel(std::vector<std::string> upstairs, std::vector<std::string> downstairs)
    : roomsUp(std::move(upstairs)), roomsDown(std::move(downstairs)) {}

void HouseCompModel::setNewHouse() {
    built = true;
    std::vector<std::string> up = roomsUp.drawDistinct(roomsPerFloor);
    std::vector<std::string> down = roomsDown.drawDistinct(roomsPerFloor);
    currentHouse = up;
    currentHouse.insert(currentHouse.end(), down.begin(), down.end());
    newHouse.dispatch(up, down);
}

void HouseCompModel::setNewItem() {
    if (!built || currentHouse.empty()) setNewHouse();
    if (level > 1) return announce(Random::take(currentHouse));
    announce(Random::pick(currentHouse));
}

void HouseCompModel::removeRoom() {
    std::erase(currentHouse, currentItem());
    setNewItem();
}

void HouseCompView::showKey(MovieClip& figure) const {
    figure.gotoAndStop(1);
    // Only the one key to find shines; from level 2 every room shows its key, plainly.
    figure.child("shine").visible = level == 1;
}

HouseCompView::HouseCompView() : RoomsView(houseRules, "character", roomNames()) {
    startSounds(0.6, {"drag", "drop", "key_appear", "light_off"});
}

void HouseCompView::updateHouse(const std::vector<std::string>& up, const std::vector<std::string>& down) {
    std::vector<std::string> words = up;
    words.insert(words.end(), down.begin(), down.end());
    showRooms(words);
    for (const auto& room : rooms()) {
        room->child("lightsOff").setOpacity(0);
        MovieClip& key = room->child("character");
        showKey(key);
        key.setOpacity(level == 1 ? 0 : 1);
    }
}

void HouseCompView::markerShows(MovieClip&) {
    SoundManager::play("key_appear");
}

void HouseCompView::pickedUp(DisplayObject&) {
    ++drags;
    if (idleHint) idleHint->end();
    SoundManager::play("drag");
}

void HouseCompView::onCountdownFinished() {
    RoomsView::onCountdownFinished();
    showHowToDrag(character, wayToHouse);
    remindToDrag(drags);
}

void HouseCompView::remindToDrag(int dragsBefore) {
    after(idleBeforeReminder, [this, dragsBefore] {
        if (!isPlaying()) return;
        if (drags == dragsBefore && character->parent()) {
            idleHint.reset();
            idleHint.emplace();
            idleHint->show(*character->parent(), character, wayToHouse);
        }
        remindToDrag(drags);
    });
}

void HouseCompView::letGo() {
    SoundManager::play("drop");
}

void HouseCompView::enteredRight(MovieClip& room) {
    if (level == 1) sayWord(room.currentLabel());
    closeRoom(room);
    react(*character, "goodAnswer", nullptr, 1s);
    room.child("character").gotoAndPlay("takeKey");
    after(1800ms, [this, found = Ref<MovieClip>(room)] {
        found->child("character").setOpacity(0);
        found->child("lightsOff").setOpacity(1);
        SoundManager::play("light_off");
    });
}

void HouseCompView::enteredWrong(MovieClip& room) {
    react(*character, "wrongAnswer", nullptr, 1s);
    MovieClip& key = room.child("character");
    // At level 1 a room without the key shows the boy alone, and then nothing again.
    const bool keyless = level == 1 && &room != currentRoom.get();
    if (keyless) key.setOpacity(1);
    key.gotoAndPlay(keyless ? "wrong1" : "wrong2");
    // The boy comes back out, and the room shows its key again, or none.
    after(900ms, [this, entered = Ref<MovieClip>(room)] {
        MovieClip& figure = entered->child("character");
        showKey(figure);
        if (level == 1 && entered != currentRoom) figure.setOpacity(0);
    });
}

HouseCompController::HouseCompController() : HouseCompController(make<HouseCompView>()) {}

HouseCompController::HouseCompController(const Ref<HouseCompView>& view)
    : GameController(view, make<HouseCompModel>(RoomsView::wordsOf(*view->rooms().front()),
                                                RoomsView::wordsOf(*view->rooms().back()))) {}

void HouseCompController::startDisplayingItems() {
    model->newHouse.add(view.get(), &HouseCompView::updateHouse);
    model->newItem.add(view.get(), &HouseCompView::updateNewItem);
    if (view->level == 1) view->markerGone.add(model.get(), &HouseCompModel::setNewItem);
    view->goodAnswer.add(this, [this] {
        if (view->level > 1) return delayedCall(this, 1900ms, [this] { model->setNewItem(); });
        delayedCall(this, 2s, [this] { model->removeRoom(); });
    });
    model->setNewItem();
}

}  // namespace kz
