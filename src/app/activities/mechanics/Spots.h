#pragma once

#include <optional>
#include <span>

#include "runtime/core/Owner.h"
#include "runtime/core/Signal.h"

namespace kz {

// A time drawn evenly between two bounds, which may be the same.
struct Span {
    Seconds least;
    Seconds most;
};

// What sets one theme's places apart: how their occupants come and go at level 1, and how soon a find is replaced.
struct SpotsRules {
    // Level 1: the first arrival in each place; the number of places is the number of these.
    std::span<const Span> firstArrivals;
    // Level 1: how long an occupant stays, and how long its place then stays empty.
    Span stay;
    Span away;
    // Level 1: `decoysIn` occupants in `decoysOf` are decoys; never the first to come.
    int decoysIn = 0;
    int decoysOf = 1;
    // Levels 2 and 3: every place is filled at the start, and again this long after its find has gone.
    Seconds refillAfter = 1s;
    // Level 1, where set: once the first has come, play always shows one occupant to find. The last of them does not
    // leave until another has been in its place this long (the time it takes to show), no decoy comes while none is
    // on show, and the find of the last brings the next at once.
    std::optional<Seconds> keepOneFor;
};

// Places that hold one occupant each, or none. At level 1 each place has a timer, which brings an occupant, sends it
// away after a while and brings the next one later; at levels 2 and 3 occupants stay until found. The game that holds
// it, model or view, says who the occupants are and shows them.
//
// A found occupant takes no more finds, however long it stays on show: brushing or catching it again would score twice.
class Spots {
public:
    // The timers run as `holder`'s, and end with it.
    Spots(Owner& holder, const SpotsRules& rules, int level);

    // Level 1 arms the timers, levels 2 and 3 fill every place, first to last.
    void start();
    [[nodiscard]] int count() const { return static_cast<int>(places.size()); }

    // Whether the place holds an occupant that can still be found.
    [[nodiscard]] bool takes(int place) const;
    [[nodiscard]] bool isDecoy(int place) const { return places.at(index(place)).decoy; }
    // The child found the occupant. Its place keeps its timer: at level 1 the occupant leaves at its time.
    void find(int place);
    // The occupant is to stay until it is found: its leaving is called off.
    void keep(int place);
    // Level 1: the occupant stays its whole time again from now on, as one taken out and put back.
    void stayAnew(int place);
    // A found occupant has gone from the scene. At level 1 the next one comes after an absence from now on; at levels 2
    // and 3 after `refillAfter`.
    void cleared(int place);

    // The place, from 0, and whether its new occupant is a decoy.
    Signal<int, bool> arrived;
    // The occupant leaves by itself (level 1).
    Signal<int> left;

private:
    struct Place {
        bool occupied = false;
        bool found = false;
        bool decoy = false;
        // When its occupant came.
        Seconds since{0};
        // What its timer waits for, and the call that brings it.
        Owner timer;
    };

    [[nodiscard]] std::size_t index(int place) const;
    void arrive(int place);
    void leave(int place);
    // Level 1, with `keepOneFor`: the places other than this one whose occupant is to find, and among them those
    // shown long enough to be found.
    [[nodiscard]] bool othersToFind(int place, bool shownFully) const;
    // Level 1, with `keepOneFor`: the last one to find stays on, and is sent away again once another has been shown.
    void stayForAnother(int place);
    // With `keepOneFor`, the last one to find has been found: another comes at once to an empty place, or to this one
    // after `refillAfter` if none is.
    void bringAnother(int place);
    void wait(int place, Span time, void (Spots::*then)(int));

    Owner& holder;
    SpotsRules rules;
    int level;
    std::vector<Place> places;
    bool firstToCome = true;
};

}  // namespace kz
