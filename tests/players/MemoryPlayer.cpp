/*
 * Touches a random touchable card, then another whose word matches it or differs, as `right` asks.
 */
#include "players/MemoryPlayer.h"

#include "runtime/core/Random.h"

namespace kz {

void playMemory(Driver& driver, MemoryView& view, bool right) {
    auto cards = Driver::findAll<MemoryCard>(view);
    std::erase_if(cards, [](const auto& card) { return !card->touchable; });
    if (cards.empty()) return;
    const Ref<MemoryCard> first = Random::take(cards);
    // Keeps equal words when `right`, differing ones otherwise; with none left, no card is
    // touched.
    std::erase_if(cards, [&](const auto& card) { return (card->word == first->word) != right; });
    if (cards.empty()) return;
    for (const auto& card : {first, Random::pick(cards)}) {
        driver.touch(card);
        driver.wait(700ms);
    }
}

}  // namespace kz
