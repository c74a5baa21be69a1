#include "app/activities/house/comp/HouseCompController.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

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

// From the boy on the lawn towards the middle of the house, in the scene's units, stopping short of the rooms: a hand
// that ended over a room would show which one to take him to. It takes him by the body, below his face, which must
// stay seen while he says the word.
constexpr Point wayToHouse{130, -80};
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

// Where the boy stands in each room and where the bottom of its key's board is, in the room's units. He stands on its
// floor beside the furniture that names the room, leaving it seen; his feet are at his spot. The board is low on a
// clear part of the wall, away from him and from that furniture, so that neither the key nor its glow comes near his
// face.
struct Place {
    Point feet;
    Point key;
};

Place placeIn(const std::string& room) {
    static const std::map<std::string, Place, std::less<>> places{
        {"attic", {{-64, 114}, {87, 57}}},       {"balcony", {{-86, 110}, {96, 60}}},
        {"bathroom", {{83, 114}, {-64, 26}}},    {"bedroom", {{83, 114}, {-34, 38}}},
        {"hall", {{88, 112}, {-97, 40}}},        {"study", {{60, 114}, {-76, -8}}},
        {"toilet", {{60, 112}, {-40, -15}}},     {"cellar", {{-72, 114}, {30, 45}}},
        {"garage", {{92, 114}, {-89, 42}}},      {"garden", {{-80, 112}, {45, 45}}},
        {"terrace", {{-86, 110}, {98, 60}}},     {"entrance", {{68, 114}, {-94, 8}}},
        {"dining_room", {{83, 114}, {-79, -8}}}, {"living_room", {{23, 114}, {-76, -8}}},
    };
    const auto found = places.find(room);
    return found == places.end() ? Place{{-80, 112}, {80, 20}} : found->second;
}

void hangOnItsHook(DisplayObject& key, const std::string& room) {
    const Point hook = placeIn(room).key;
    key.x = ResolutionTools::posX(hook.x);
    key.y = ResolutionTools::posX(hook.y);
}

// How far from the middle of a room his feet may be, in the room's units. Its opening in the house's front is 111 of
// them either side of the middle; he is about 56 wide with his arms up, and keeps a little off the posts and in
// front of the floor between the storeys, which would otherwise cut his ear, his arm or his shoes.
constexpr double furthestToTheSide = 60;
constexpr double furthestToTheFront = 102;

void HouseCompView::standIn(MovieClip& room, const std::string& label) const {
    MovieClip& boy = room.child("character");
    const Point spot = placeIn(room.currentLabel()).feet;
    const Point feet{std::clamp(spot.x, -furthestToTheSide, furthestToTheSide), std::min(spot.y, furthestToTheFront)};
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
        hangOnItsHook(key, room->currentLabel());
        key.visible = level == 1;
        key.setOpacity(0);
    }
}

void HouseCompView::updateNewItem(const std::string& key) {
    // The first key hangs there already while the countdown runs, and its time to be found starts as it ends, so that
    // it is still there, whole, when the child may first take the boy; the later ones fade in.
    if (level == 1 && !countedDown) {
        firstKey = key;
        if (const auto room = roomOf(key)) room->child("key").setOpacity(1);
        return;
    }
    RoomsView::updateNewItem(key);
}

Rect HouseCompView::goodMarkOn(const MovieClip&) const {
    const Point roof = ui->localToGlobal(
        {1.0 * ResolutionTools::posX(middleOfTheRoof.x), 1.0 * ResolutionTools::posX(middleOfTheRoof.y)});
    // A point, not a thing: the star goes on it, or as near as the buttons let it, rather than beside it, which at
    // 4:3 would be down over the rooms upstairs, the buttons leaving no room beside it on the roof.
    return {roof.x, roof.y, 0, 0};
}

void HouseCompView::markerShows(MovieClip&) {
    SoundManager::play("key_appear");
}

void HouseCompView::pickedUp(DisplayObject&) {
    SoundManager::play("drag");
}

void HouseCompView::onCountdownFinished() {
    RoomsView::onCountdownFinished();
    countedDown = true;
    if (!firstKey.empty()) RoomsView::updateNewItem(std::exchange(firstKey, {}));
    showHowToDrag(character, wayToHouse, gripOnBody);
    // While the child leaves the boy where he stands, the hand shows again now and then how he is taken to a room.
    remindHowToDrag(idleBeforeReminder, [this](DragHint& hand) {
        if (!character->parent()) return false;
        hand.show(*character->parent(), character, wayToHouse, gripOnBody);
        return true;
    });
}

void HouseCompView::letGo() {
    SoundManager::play("drop");
}

void HouseCompView::enteredRight(MovieClip& room) {
    if (level == 1) sayWord(room.currentLabel());
    closeRoom(room);
    react(*character, "goodAnswer", nullptr, 1s);
    // At level 1 the room's key shines on its board, away from him, and then rises out of the room; from level 2 no
    // key was asked for, and none shows.
    MovieClip& key = room.child("key");
    hangOnItsHook(key, room.currentLabel());
    key.visible = level == 1;
    if (level == 1)
        tween(key, 200ms)
            .alpha(1)
            .next(600ms)
            .next(500ms)
            .alpha(0)
            .y(key.y - ResolutionTools::posX(40))
            .ease(Ease::quadIn);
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
