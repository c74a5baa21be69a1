/*
 * Turns the comings and goings that Spots times into words: an arrival draws one for its place, a
 * departure takes it off. shown holds what each place shows, shownInOrder the same words by order
 * of arrival, and remove and leave update both. setPlaces has to come first, as arrivals index the
 * vectors that it sizes.
 */
#include "app/activities/mechanics/PlacedWords.h"

#include <algorithm>

namespace kz {

PlacedWords::PlacedWords(Owner& holder, const SpotsRules& rules, int level) : spots(holder, rules, level) {
    spots.arrived.add(&holder, [this](int place, bool decoy) { arrive(place, decoy); });
    spots.left.add(&holder, [this](int place) { leave(place); });
}

void PlacedWords::setPlaces(std::vector<std::vector<std::string>> words) {
    if (std::ssize(words) != spots.count()) {
        throw std::invalid_argument("The scene has " + std::to_string(words.size()) + " places, the rules " +
                                    std::to_string(spots.count()));
    }
    places = std::move(words);
    wordsLeft.clear();
    for (const auto& keys : places) wordsLeft.emplace_back(keys);
    shown.assign(places.size(), "");
    lastShown.assign(places.size(), "");
}

std::size_t PlacedWords::index(int place) const {
    if (place < 0 || place >= std::ssize(places)) throw std::out_of_range("No place " + std::to_string(place));
    return static_cast<std::size_t>(place);
}

// A word listed in several places resolves to the first of them.
int PlacedWords::placeOf(const std::string& word) const {
    for (std::size_t place = 0; place < places.size(); ++place) {
        if (std::ranges::find(places[place], word) != places[place].end()) return static_cast<int>(place);
    }
    throw std::out_of_range("No place for " + word);
}

bool PlacedWords::remove(const std::string& word) {
    if (std::ranges::find(shownInOrder, word) == shownInOrder.end()) return false;
    std::erase(shownInOrder, word);
    std::string& place = shown.at(static_cast<std::size_t>(placeOf(word)));
    if (place == word) place.clear();
    return true;
}

void PlacedWords::found(const std::string& word) {
    // A word no longer on show is ignored, so finding it twice frees its place once.
    if (!remove(word)) return;
    spots.find(placeOf(word));
    refill(word);
}

void PlacedWords::foundAt(int place) {
    if (const std::string word = shown.at(index(place)); !word.empty()) remove(word);
    spots.find(place);
    spots.cleared(place);
}

void PlacedWords::arrive(int place, bool decoy) {
    const std::size_t at = index(place);
    if (decoy) {
        shown[at].clear();
        return decoyArrived.dispatch(place);
    }
    // If a place showed one word and then a decoy, the next draw still leaves that word out.
    shown[at] = lastShown[at] = wordsLeft[at].drawExcept({lastShown[at]});
    shownInOrder.push_back(shown[at]);
    // Told last, so that a listener already sees the word on stage.
    arrived.dispatch(shown[at], place);
}

void PlacedWords::leave(int place) {
    const std::string word = std::exchange(shown.at(index(place)), "");
    std::erase(shownInOrder, word);
    left.dispatch(word, place);
}

}  // namespace kz
