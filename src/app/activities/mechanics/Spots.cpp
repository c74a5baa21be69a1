/*
 * Brings occupants to a set of places and sends them away, telling the game through `arrived` and
 * `left`. Later steps are booked by `wait`, which leaves a place one pending call at most. At
 * level 1 `arrive` books `leave`, which books the next `arrive`; at other levels an occupant goes
 * only through `cleared`. With `keepOneFor` set, these steps also look at the other places before
 * they act.
 */
#include "app/activities/mechanics/Spots.h"

#include <utility>
#include <vector>

#include "runtime/core/Random.h"
#include "runtime/core/Runtime.h"

namespace kz {

// The rules are copied, but `firstArrivals` is a span, so the array behind it must live until
// `start` has read it.
Spots::Spots(Owner& holder, const SpotsRules& rules, int level)
    : holder(holder), rules(rules), level(level), places(rules.firstArrivals.size()) {}

std::size_t Spots::index(int place) const {
    // Checked before the cast, which would turn -1 into a huge index.
    if (place < 0 || place >= count()) throw std::out_of_range("No place " + std::to_string(place));
    return static_cast<std::size_t>(place);
}

void Spots::start() {
    for (int place = 0; place < count(); ++place) {
        if (level == 1) {
            wait(place, rules.firstArrivals[index(place)], &Spots::arrive);
        } else {
            // This dispatches `arrived` before `start` returns, so listeners must be connected
            // first.
            arrive(place);
        }
    }
}

bool Spots::takes(int place) const {
    const Place& spot = places.at(index(place));
    return spot.occupied && !spot.found;
}

void Spots::find(int place) {
    places.at(index(place)).found = true;
}

void Spots::keep(int place) {
    // No call is pending afterwards: the place stands still until `stayAnew` or `cleared` books
    // one.
    places.at(index(place)).timer.cancelAll();
}

void Spots::stayAnew(int place) {
    if (level == 1 && takes(place)) wait(place, rules.stay, &Spots::leave);
}

void Spots::cleared(int place) {
    Place& spot = places.at(index(place));
    spot.occupied = false;
    if (level == 1 && rules.keepOneFor && !othersToFind(place, false)) return bringAnother(place);
    wait(place, level == 1 ? rules.away : Span{rules.refillAfter, rules.refillAfter}, &Spots::arrive);
}

bool Spots::othersToFind(int place, bool shownFully) const {
    for (int other = 0; other < count(); ++other) {
        const Place& spot = places[index(other)];
        if (other == place || !takes(other) || spot.decoy) continue;
        if (!shownFully || now() - spot.since >= *rules.keepOneFor) return true;
    }
    return false;
}

void Spots::stayForAnother(int place) {
    // Until the soonest of those on their way in is fully shown, or else its whole time again.
    std::optional<Seconds> soonest;
    for (int other = 0; other < count(); ++other) {
        const Place& spot = places[index(other)];
        if (other == place || !takes(other) || spot.decoy) continue;
        // With `keepOneFor` at 600 ms and another that came 200 ms ago, 400 ms are left.
        const Seconds left = spot.since + *rules.keepOneFor - now();
        if (!soonest || left < *soonest) soonest = left;
    }
    wait(place, soonest ? Span{*soonest, *soonest} : rules.stay, &Spots::leave);
}

void Spots::bringAnother(int place) {
    std::vector<int> empty;
    for (int other = 0; other < count(); ++other) {
        if (other != place && !places[index(other)].occupied) empty.push_back(other);
    }
    // No other place has one to find here, so the full ones hold decoys or found occupants.
    if (empty.empty()) return wait(place, {rules.refillAfter, rules.refillAfter}, &Spots::arrive);
    wait(place, rules.away, &Spots::arrive);
    // In the next frame, as every arrival comes from a timer.
    wait(Random::pick(empty), {0s, 0s}, &Spots::arrive);
}

void Spots::arrive(int place) {
    Place& spot = places.at(index(place));
    spot.occupied = true;
    spot.found = false;
    spot.since = now();
    // The first to come is one to find, so that the child has something to act on when the countdown ends, and so is
    // any that comes while none is on show where the rules keep one.
    spot.decoy = level == 1 && !std::exchange(firstToCome, false) &&
                 (!rules.keepOneFor || othersToFind(place, false)) &&
                 Random::index(static_cast<std::size_t>(rules.decoysOf)) < rules.decoysIn;
    // Booked before the dispatch, so a listener that calls `keep` on arrival still calls the
    // leaving off.
    if (level == 1) wait(place, rules.stay, &Spots::leave);
    arrived.dispatch(place, spot.decoy);
}

void Spots::leave(int place) {
    if (rules.keepOneFor && takes(place) && !isDecoy(place) && !othersToFind(place, true)) {
        return stayForAnother(place);
    }
    places.at(index(place)).occupied = false;
    wait(place, rules.away, &Spots::arrive);
    left.dispatch(place);
}

void Spots::wait(int place, Span time, void (Spots::*then)(int)) {
    Owner& timer = places.at(index(place)).timer;
    // Drops the call booked before, so an empty place picked by `bringAnother` does not get its
    // old arrival as well.
    timer.cancelAll();
    // From 2 s to 4 s, a fraction of 0.25 gives 2.5 s.
    const Seconds delay = time.least + (time.most - time.least) * Random::fraction();
    holder.after(delay, timer.guard([this, place, then] { (this->*then)(place); }));
}

}  // namespace kz
