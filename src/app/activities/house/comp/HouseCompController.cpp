#include "app/activities/house/comp/HouseCompController.h"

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

// Where the boy stands in each room: on its floor, beside what furnishes it, or in front of it where the room is full.
// The feet, in the room's units; he is drawn with his feet a hundred below his figure's middle.
Point spotIn(const std::string& room) {
    static const std::map<std::string, Point, std::less<>> spots{
        {"attic", {-78, 114}},       {"balcony", {-40, 104}},    {"bathroom", {80, 112}}, {"bedroom", {82, 114}},
        {"hall", {-62, 106}},        {"study", {74, 114}},       {"toilet", {-64, 104}},  {"cellar", {-50, 114}},
        {"garage", {80, 114}},       {"garden", {-62, 108}},     {"terrace", {-70, 106}}, {"entrance", {0, 104}},
        {"dining_room", {-88, 114}}, {"living_room", {10, 114}},
    };
    const auto found = spots.find(room);
    return found == spots.end() ? Point{0, 100} : found->second;
}

void HouseCompView::standIn(MovieClip& room, const std::string& label) const {
    MovieClip& boy = room.child("character");
    const Point feet = spotIn(room.currentLabel());
    boy.x = ResolutionTools::posX(feet.x);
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
    // The key on the wall goes to him, and he holds it up.
    tween(room.child("key"), 200ms).alpha(0);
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
