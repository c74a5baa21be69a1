#include "app/activities/house/comp/HouseCompController.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"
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

// From the boy on the lawn towards the rooms downstairs, in the scene's units; the hand takes him by the body, below
// his face, which must stay seen while he says the word.
constexpr Point wayToHouse{220, -170};
constexpr Point gripOnBody{0, -110};
constexpr Seconds idleBeforeReminder = 9s;
// High on the roof, in the decor: a star shown there crosses none of the floors and walls between the rooms, and keeps
// clear of the boy jumping in a room upstairs.
constexpr Point middleOfTheRoof{800, 124};

constexpr RoomsView::Rules houseRules{
    .marker = "key",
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

// Where the boy stands in each room and where its key hangs, in the room's units. He stands on its floor, to one side,
// where what names the room stays seen beside him or behind his legs; his feet are at his spot. The key hangs on the
// wall on the far side of him, so that neither it nor its glow comes near his face.
struct Place {
    Point feet;
    Point key;
};

Place placeIn(const std::string& room) {
    static const std::map<std::string, Place, std::less<>> places{
        {"attic", {{54, 114}, {-78, 40}}},        {"balcony", {{-54, 108}, {78, 0}}},
        {"bathroom", {{54, 114}, {-78, -8}}},     {"bedroom", {{54, 114}, {-78, -10}}},
        {"hall", {{-54, 112}, {78, -8}}},         {"study", {{54, 114}, {-78, -10}}},
        {"toilet", {{54, 108}, {-78, -14}}},      {"cellar", {{-54, 114}, {78, -10}}},
        {"garage", {{-54, 114}, {78, -10}}},      {"garden", {{-54, 110}, {78, 0}}},
        {"terrace", {{-54, 108}, {78, 0}}},       {"entrance", {{-54, 110}, {78, -10}}},
        {"dining_room", {{-54, 114}, {78, -10}}}, {"living_room", {{54, 114}, {-78, -10}}},
    };
    const auto found = places.find(room);
    return found == places.end() ? Place{{-54, 110}, {78, -10}} : found->second;
}

void hangOnItsHook(DisplayObject& key, const std::string& room) {
    const Point hook = placeIn(room).key;
    key.x = ResolutionTools::posX(hook.x);
    key.y = ResolutionTools::posX(hook.y);
}

void HouseCompView::standIn(MovieClip& room, const std::string& label) const {
    MovieClip& boy = room.child("character");
    const Point feet = placeIn(room.currentLabel()).feet;
    double across = feet.x;
    // Taken into the room beside the one where the key shines, he stands on the side away from it, so that its glow
    // across the wall keeps off his face.
    const auto& all = rooms();
    const auto at = [&](const MovieClip* wanted) {
        return std::ranges::find_if(all, [&](const auto& one) { return one.get() == wanted; }) - all.begin();
    };
    if (level == 1 && currentRoom && currentRoom.get() != &room) {
        const auto here = at(&room), key = at(currentRoom.get());
        const std::ptrdiff_t perFloor = HouseCompModel::roomsPerFloor;
        if (here / perFloor == key / perFloor && (here - key == 1 || key - here == 1))
            across = std::abs(feet.x) * (here > key ? 1 : -1);
    }
    boy.x = ResolutionTools::posX(across);
    boy.y = ResolutionTools::posX(feet.y - 100);
    boy.gotoAndPlay(label);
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
        room->child("character").gotoAndStop("rest");
        // Only at level 1 does a key show which room to go to; from level 2 the word says it.
        MovieClip& key = room->child("key");
        hangOnItsHook(key, room->currentLabel());
        key.visible = level == 1;
        key.setOpacity(0);
    }
}

void HouseCompView::updateNewItem(const std::string& key) {
    RoomsView::updateNewItem(key);
    // The first key is there already as the countdown ends; the later ones fade in.
    if (level == 1 && !firstKeyShown && currentRoom) currentRoom->child("key").setOpacity(1);
    firstKeyShown = true;
}

Rect HouseCompView::goodMarkOn(const MovieClip&) const {
    const Point roof = ui->localToGlobal(
        {1.0 * ResolutionTools::posX(middleOfTheRoof.x), 1.0 * ResolutionTools::posX(middleOfTheRoof.y)});
    return {roof.x, roof.y, 1, 1};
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
    showHowToDrag(character, wayToHouse, gripOnBody);
    remindToDrag(drags);
}

void HouseCompView::remindToDrag(int dragsBefore) {
    after(idleBeforeReminder, [this, dragsBefore] {
        if (!isPlaying()) return;
        if (drags == dragsBefore && character->parent()) {
            idleHint.reset();
            idleHint.emplace();
            idleHint->show(*character->parent(), character, wayToHouse, gripOnBody);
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
    // The room's key shines on its hook, away from him, and then rises out of the room.
    MovieClip& key = room.child("key");
    hangOnItsHook(key, room.currentLabel());
    key.visible = true;
    tween(key, 200ms).alpha(1).next(600ms).next(500ms).alpha(0).y(key.y - ResolutionTools::posX(40)).ease(Ease::quadIn);
    standIn(room, "takeKey");
    after(1800ms, [this, found = Ref<MovieClip>(room)] {
        found->child("character").gotoAndStop("rest");
        found->child("lightsOff").setOpacity(1);
        SoundManager::play("light_off");
    });
}

void HouseCompView::enteredWrong(MovieClip& room) {
    react(*character, "wrongAnswer", nullptr, 1s);
    standIn(room, "wrong1");
    // The boy comes back out.
    after(900ms, [entered = Ref<MovieClip>(room)] { entered->child("character").gotoAndStop("rest"); });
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
