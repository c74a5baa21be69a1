#pragma once

#include "app/activities/mechanics/DropView.h"

namespace kz {

// A game of taking a character into the right room of a scene. Each room is a clip with a frame label per word it may
// show, an `over` that lights while the character is carried over it, and a marker. At level 1 nothing is named: the
// marker shows for a while in the room to find, which is the answer only while it shows, and when it has gone the game
// asks for a room again. From level 2 the room is named. After every drop the character rests for a moment, taking no
// presses, so that one room cannot be answered twice; where the room's own figure plays its reaction, the character
// is gone meanwhile, into the room, and comes back at its home place.
class RoomsView : public DropView {
public:
    struct Rules {
        // The child of each room that shows, at level 1, where to go.
        std::string_view marker;
        // Level 1: the longest wait before the marker shows, and how long it shows.
        Seconds longestWait = 0s;
        Seconds shortestShow = 1500ms;
        Seconds longestShow = 3500ms;
        Seconds fade = 300ms;
        // Whether a drop still counts while the marker fades out.
        bool countsWhileFading = true;
        // How long the character rests after a good drop and after a wrong one.
        Seconds restAfterGood = 1800ms;
        Seconds restAfterWrong = 900ms;
        // Whether the character is hidden while it rests: it has gone into the room, whose figure reacts.
        bool goesInWhileResting = false;
    };

    [[nodiscard]] bool fits(const DisplayObject& thing, const DisplayObject& room) const override;
    void updateNewItem(const std::string& key) override;

    // Every room of the scene, open or closed, and the marker of one.
    [[nodiscard]] const std::vector<Ref<MovieClip>>& rooms() const { return roomClips; }
    [[nodiscard]] DisplayObject& marker(const MovieClip& room) const;
    // The frame labels of the rooms of the scene that are words of the theme: the words that may come to that room.
    [[nodiscard]] static std::vector<std::string> wordsOf(const MovieClip& room);

    // Level 1: the marker has gone without the room being found.
    Signal<> markerGone;
    const Ref<MovieClip> character;

protected:
    // The character and the rooms are children of the decor of these names; the character is the person rig, and the
    // lip-sync mouth goes on its face.
    RoomsView(Rules rules, std::string_view character, const std::vector<std::string>& rooms);

    // Shows the words on the rooms in their order, every room open.
    void showRooms(const std::vector<std::string>& words);
    // A found room takes the character no more.
    void closeRoom(MovieClip& room);
    [[nodiscard]] Ref<MovieClip> roomOf(std::string_view word) const;
    void stopMarker();

    virtual void markerShows(MovieClip& /*room*/) {}
    // Where the mark of an answer in the room shows; the good answer's may show elsewhere, where it crosses no wall.
    [[nodiscard]] Rect markOn(const MovieClip& room) const;
    [[nodiscard]] virtual Rect goodMarkOn(const MovieClip& room) const { return markOn(room); }
    virtual void enteredRight(MovieClip& room) = 0;
    virtual void enteredWrong(MovieClip& room) = 0;

    // The room to find, until it is found or, at level 1, its marker has gone.
    Ref<MovieClip> currentRoom;
    // The character is back and takes presses again.
    virtual void rested() {}

private:
    void droppedRight(DisplayObject& thing, DisplayObject& room) override;
    void droppedWrong(DisplayObject& thing, DisplayObject& room) override;
    void hoverChanged(DisplayObject& room, bool hovered) override;
    void rest(Seconds time);
    void showMarker(int round);
    void hideMarker(int round);

    const Rules rules;
    const std::vector<Ref<MovieClip>> roomClips;
    // Level 1: a drop on the current room counts now.
    bool markerCounts = false;
    // Each marker's timers check that they are still of the latest one: the view's own, they run on through a pause.
    int markerRound = 0;
    int restRound = 0;
};

}  // namespace kz
