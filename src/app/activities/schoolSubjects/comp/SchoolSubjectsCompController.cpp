/*
 * Runs a game in which a pupil is taken to the room of the subject asked for. The model deals a
 * set of subjects, which the view spreads over its rooms, and then announces one of those still to
 * be found. A right answer leads, a second later, to validateRoom(), which strikes that subject
 * off and asks for another, dealing a new set first when none is left.
 */
#include "app/activities/schoolSubjects/comp/SchoolSubjectsCompController.h"

#include <algorithm>

#include "app/model/ActivityContent.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"
#include "runtime/core/Random.h"

namespace kz {
namespace {

using ResolutionTools::pos;

constexpr Point startPlace{290, 700};
// Where the pupil stands in a room, from the room's middle, and how large: small at its left, below the board, so
// that what the room shows stays in sight.
constexpr Point inRoom{-72, 98};
constexpr double inRoomScale = 0.27;
constexpr double outsideScale = 0.5;

constexpr RoomsView::Rules schoolRules{
    .marker = "prof",
    .longestWait = 3s,
    .shortestShow = 1500ms,
    .longestShow = 4500ms,
    .fade = 500ms,
    .countsWhileFading = false,
    .restAfterGood = 1500ms,
    .restAfterWrong = 900ms,
};

// Gives "room0" to "room4". The order counts, as updateRooms() takes the first room as the model
// of an indoor one and gives the last the outdoor subject.
std::vector<std::string> roomNames() {
    std::vector<std::string> rooms;
    for (int k = 0; k < SchoolSubjectsCompModel::roomsPerSet; ++k) rooms.push_back("room" + std::to_string(k));
    return rooms;
}

}  // namespace

SchoolSubjectsCompModel::SchoolSubjectsCompModel() : subjects(ActivityContent::themeWords()) {}

void SchoolSubjectsCompModel::setNewRoomSet() {
    currentRoomSet = subjects.drawDistinct(roomsPerSet);
    newRoomSet.dispatch(currentRoomSet);
}

void SchoolSubjectsCompModel::setNewItem() {
    // Picking removes nothing, so a subject can be asked for again until validateRoom() strikes it
    // off.
    announce(Random::pick(currentRoomSet));
}

void SchoolSubjectsCompModel::validateRoom() {
    // The announced subject has to go before the check for an empty set, and a new set has to be
    // dealt before setNewItem(), which would otherwise have nothing to pick from.
    std::erase(currentRoomSet, currentItem());
    if (currentRoomSet.empty()) setNewRoomSet();
    setNewItem();
}

SchoolSubjectsCompView::SchoolSubjectsCompView() : RoomsView(schoolRules, "character", roomNames()) {
    startSounds(0.5, {"drag", "happy", "unhappy", "prof1", "prof2", "prof3", "prof4"});
}

void SchoolSubjectsCompView::updateRooms(const std::vector<std::string>& set) {
    character->setPosition(pos(startPlace));
    character->scaleX = character->scaleY = outsideScale;
    // A subject that only the last room can show (the yard, out of doors) goes there; the others fill the rooms from
    // the first.
    const std::vector<std::string> indoors = wordsOf(*rooms().front());
    std::vector<std::string> words;
    std::string outdoors;
    for (const std::string& word : set) {
        if (std::ranges::find(indoors, word) == indoors.end())
            outdoors = word;
        else
            words.push_back(word);
    }
    // A set of A, yard, B, C, D thus becomes A, B, C, D, yard.
    if (!outdoors.empty()) words.push_back(outdoors);
    showRooms(words);
    for (const auto& room : rooms()) room->child("prof").setOpacity(0);
}

void SchoolSubjectsCompView::markerShows(MovieClip& room) {
    room.child("prof").gotoAndPlay(2);
    // The index runs from 0 to 3, so adding 1 gives one of the loaded sounds prof1 to prof4.
    SoundManager::play("prof" + std::to_string(Random::index(4) + 1));
}

void SchoolSubjectsCompView::pickedUp(DisplayObject&) {
    SoundManager::play("drag");
}

void SchoolSubjectsCompView::enteredRight(MovieClip& room) {
    if (level == 1) {
        SoundManager::play("happy", false, 0.5);
        sayWord(room.currentLabel());
        // The teacher stays for a second beside the pupil and is gone after 1.5 s.
        tween(room.child("prof"), 500ms).delay(1s).alpha(0);
    } else {
        SoundManager::play("happy");
    }
    character->setPosition(room.position() + pos(inRoom));
    character->scaleX = character->scaleY = inRoomScale;
    react(*character, "goodAnswer", nullptr, 1s);
}

void SchoolSubjectsCompView::enteredWrong(MovieClip&) {
    react(*character, "wrongAnswer", "unhappy", 1100ms);
}

SchoolSubjectsCompController::SchoolSubjectsCompController() {
    // Connected before the first set is dealt, or the view would miss it and have no subjects in
    // its rooms.
    model->newRoomSet.add(view.get(), &SchoolSubjectsCompView::updateRooms);
    model->setNewRoomSet();
}

void SchoolSubjectsCompController::startDisplayingItems() {
    model->newItem.add(view.get(), &SchoolSubjectsCompView::updateNewItem);
    // At level 1 a teacher who leaves unfound makes the model pick again from the same set, with
    // nothing struck off.
    if (view->level == 1) view->markerGone.add(model.get(), &SchoolSubjectsCompModel::setNewItem);
    view->goodAnswer.add(this, [this] { delayedCall(this, 1s, [this] { model->validateRoom(); }); });
    model->setNewItem();
}

}  // namespace kz
