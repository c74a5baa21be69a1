/*
 * Lets a character be carried into the room that answers the current word, with a rest after each
 * drop. updateNewItem picks the room by the label it shows; fits then counts a drop as right for
 * that room alone, and at level 1 only while its marker counts. The timers are not cancelled: each
 * carries the round it was started in and does nothing once markerRound or restRound has moved on,
 * so ending a marker early only takes raising the count.
 */
#include "app/activities/mechanics/Rooms.h"

#include <algorithm>

#include "app/activities/PersonRig.h"
#include "app/model/ActivityContent.h"
#include "app/model/constants/Constants.h"
#include "runtime/core/Random.h"

namespace kz {
namespace {

// On the face of the person rig, in its own space; the decor's margin, which the mouth is given, cancels.
constexpr Point mouthOfTheRig = mouthOfPerson({-Constants::IPHONEX_FORMAT_GAP, 0});

std::vector<Ref<MovieClip>> childrenOf(const MovieClip& decor, const std::vector<std::string>& names) {
    std::vector<Ref<MovieClip>> children;
    children.reserve(names.size());
    for (const std::string& name : names) children.emplace_back(decor.child(name));
    return children;
}

}  // namespace

RoomsView::RoomsView(Rules rules, std::string_view character, const std::vector<std::string>& rooms)
    : DropView(Aim::pointer), character(ui->child(character)), rules(rules), roomClips(childrenOf(*ui, rooms)) {
    offer(this->character);
    this->character->addChild(addMouthForLipSync(mouthOfTheRig));
}

// A mark is shown on the room that was entered, high in it, away from the faces: beside it, it would fall on the walls
// and roof between rooms. The answer is that spot, which the eyes turn to.
Rect RoomsView::markOn(const MovieClip& room) const {
    const Rect box = room.stageBounds();
    // A room at y 100 and 200 high gets its mark at y 160.
    return {box.center().x, box.y + box.height * 0.3, 1, 1};
}

std::vector<std::string> RoomsView::wordsOf(const MovieClip& room) {
    const auto& words = ActivityContent::themeWords();
    std::vector<std::string> shown;
    for (const std::string& label : room.labels()) {
        if (std::ranges::find(words, label) != words.end()) shown.push_back(label);
    }
    return shown;
}

DisplayObject& RoomsView::marker(const MovieClip& room) const {
    return room.child(rules.marker);
}

Ref<MovieClip> RoomsView::roomOf(std::string_view word) const {
    const auto found = std::ranges::find_if(roomClips, [&](const auto& room) { return room->currentLabel() == word; });
    return found == roomClips.end() ? nullptr : *found;
}

// The drag is ended first, as the zones it could drop on are replaced. With fewer words than
// rooms, the last rooms keep their frame and take no drop.
void RoomsView::showRooms(const std::vector<std::string>& words) {
    drag.cancel();
    stopMarker();
    zones.clear();
    for (std::size_t i = 0; i < roomClips.size() && i < words.size(); ++i) {
        MovieClip& room = *roomClips.at(i);
        room.gotoAndStop(words.at(i));
        room.child("over").setOpacity(0);
        zones.emplace_back(roomClips.at(i));
    }
}

void RoomsView::closeRoom(MovieClip& room) {
    std::erase_if(zones, [&](const auto& zone) { return zone.get() == &room; });
    room.child("over").setOpacity(0);
}

bool RoomsView::fits(const DisplayObject&, const DisplayObject& room) const {
    return currentRoom.get() == &room && (level > 1 || markerCounts);
}

void RoomsView::updateNewItem(const std::string& key) {
    currentRoom = roomOf(key);
    if (level > 1) return ActivityView::updateNewItem(key);
    currentTarget = key;
    const int round = ++markerRound;
    markerCounts = false;
    after(rules.longestWait * Random::fraction(), [this, round] { showMarker(round); });
}

void RoomsView::showMarker(int round) {
    if (round != markerRound || !currentRoom) return;
    DisplayObject& shown = marker(*currentRoom);
    shown.visible = true;
    tween(shown, rules.fade).alpha(1);
    markerCounts = true;
    markerShows(*currentRoom);
    // With 1500 ms and 3500 ms, a fraction of 0.5 gives 2500 ms.
    const Seconds showing = rules.shortestShow + (rules.longestShow - rules.shortestShow) * Random::fraction();
    after(showing, [this, round] { hideMarker(round); });
}

void RoomsView::hideMarker(int round) {
    if (round != markerRound || !currentRoom) return;
    markerCounts = rules.countsWhileFading;
    tween(marker(*currentRoom), rules.fade).alpha(0).then([this, round] {
        // Checked again at the end of the fade: a right drop meanwhile has raised the round, and
        // the marker must not be reported as gone.
        if (round != markerRound) return;
        markerCounts = false;
        // Emptied before the signal, whose listener may ask for the next room at once; emptied
        // after it, that room would be lost.
        currentRoom = nullptr;
        markerGone.dispatch();
    });
}

void RoomsView::stopMarker() {
    ++markerRound;
    markerCounts = false;
}

void RoomsView::droppedRight(DisplayObject&, DisplayObject& room) {
    auto& found = dynamic_cast<MovieClip&>(room);
    if (level == 1) {
        // Comes first, so that no timer of this marker still ends in markerGone.
        stopMarker();
        // Stops a fade that had begun.
        tween(marker(found), 0s).alpha(1);
    }
    onGoodAnswer(goodMarkOn(found));
    currentRoom = nullptr;
    rest(rules.restAfterGood);
    enteredRight(found);
}

// The room to find and, at level 1, its marker's timers stay as they are, so the same room can be
// tried again after the rest if its marker still counts.
void RoomsView::droppedWrong(DisplayObject&, DisplayObject& room) {
    auto& entered = dynamic_cast<MovieClip&>(room);
    onWrongAnswer(markOn(entered));
    rest(rules.restAfterWrong);
    enteredWrong(entered);
}

void RoomsView::hoverChanged(DisplayObject& room, bool hovered) {
    dynamic_cast<MovieClip&>(room).child("over").setOpacity(hovered ? 1 : 0);
}

void RoomsView::rest(Seconds time) {
    withdraw(character);
    if (rules.goesInWhileResting) character->alpha = 0;
    const int round = ++restRound;
    after(time, [this, round] {
        // A later rest has taken over, and its own timer brings the character back.
        if (round != restRound) return;
        character->alpha = 1;
        offer(character);
        rested();
    });
}

}  // namespace kz
