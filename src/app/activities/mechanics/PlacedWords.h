#pragma once

#include <string>
#include <vector>

#include "app/activities/mechanics/Spots.h"
#include "runtime/core/DrawPool.h"

namespace kz {

// Words shown in places, over Spots: each place shows one word at a time, drawn without repeat from the words that the
// scene has for it (never the same twice running), and the word asked for is one of those on show. At level 1 an
// arrival may be a decoy instead, which shows none of the place's words. Places count from 0.
class PlacedWords {
public:
    // The timers run as `holder`'s, and end with it.
    PlacedWords(Owner& holder, const SpotsRules& rules, int level);

    // The words of each place, as many places as the rules have. Called before `start`.
    void setPlaces(std::vector<std::vector<std::string>> words);
    // Level 1 arms the places' timers, levels 2 and 3 fill every place, first to last.
    void start() { spots.start(); }
    [[nodiscard]] int count() const { return spots.count(); }
    [[nodiscard]] const std::vector<std::string>& wordsOf(int place) const { return places.at(index(place)); }

    // In the order they came, at most one a place.
    [[nodiscard]] const std::vector<std::string>& onStage() const { return shownInOrder; }
    // Throws for a word of no place.
    [[nodiscard]] int placeOf(const std::string& word) const;
    // The word's picture went: it is on show no more. False if it was not.
    bool remove(const std::string& word);
    // Its place is empty: at level 1 the next word comes after an absence, at levels 2 and 3 a moment later.
    void refill(const std::string& word) { spots.cleared(placeOf(word)); }
    // The child found the word, and it went: its place is filled again as `refill` says.
    void found(const std::string& word);
    // The same for whatever the place shows, a word or a decoy.
    void foundAt(int place);
    // The child holds what the place shows: it stays until `stayAnew`, which gives it its whole time again (level 1).
    void keep(int place) { spots.keep(place); }
    void stayAnew(int place) { spots.stayAnew(place); }

    // The word and its place.
    Signal<std::string, int> arrived;
    // Level 1: a decoy came to the place.
    Signal<int> decoyArrived;
    // Level 1: the place's time is up. The word is empty when it had gone already, or was a decoy.
    Signal<std::string, int> left;

private:
    [[nodiscard]] std::size_t index(int place) const;
    void arrive(int place, bool decoy);
    void leave(int place);

    std::vector<std::vector<std::string>> places;
    std::vector<DrawPool<>> wordsLeft;
    // What each place shows, or empty.
    std::vector<std::string> shown;
    std::vector<std::string> shownInOrder;
    // The last word each place has shown, whatever decoy came after it.
    std::vector<std::string> lastShown;
    Spots spots;
};

}  // namespace kz
