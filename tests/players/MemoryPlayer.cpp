#include "players/MemoryPlayer.h"

#include "runtime/core/Random.h"

namespace kz {

void playMemory(Driver& driver, MemoryView& view, bool right) {
    auto cards = Driver::findAll<MemoryCard>(view);
    std::erase_if(cards, [](const auto& card) { return !card->touchable; });
    if (cards.empty()) return;
    const Ref<MemoryCard> first = Random::take(cards);
    std::erase_if(cards, [&](const auto& card) { return (card->word == first->word) != right; });
    if (cards.empty()) return;
    // A child looks at the first card before turning the second, and sees the answer to the pair at once.
    driver.touch(first);
    driver.wait(700ms);
    driver.touch(Random::pick(cards));
    driver.wait(100ms);
}

}  // namespace kz
