#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/core/Random.h"

namespace kz {

// Draws without repeat: every item comes once before any comes again.
template <class Item = std::string>
class DrawPool {
public:
    explicit DrawPool(std::vector<Item> items) : all(std::move(items)), left(all) {}

    Item draw() { return drawExcept({}); }

    // Passes over what is already in play. When that is all the pool has left, it draws from the whole list, and
    // repeats an item only if there is no other.
    Item drawExcept(const std::vector<Item>& inPlay) {
        auto choices = without(left, inPlay);
        if (choices.empty()) choices = without(all, inPlay);
        Item drawn = Random::pick(choices.empty() ? all : choices);
        if (const auto place = std::ranges::find(left, drawn); place != left.end()) left.erase(place);
        if (left.empty()) left = all;
        return drawn;
    }

    std::vector<Item> drawDistinct(int count) {
        std::vector<Item> round;
        while (std::ssize(round) < count) round.push_back(drawExcept(round));
        return round;
    }

private:
    static std::vector<Item> without(std::vector<Item> items, const std::vector<Item>& unwanted) {
        std::erase_if(items, [&](const Item& item) { return std::ranges::find(unwanted, item) != unwanted.end(); });
        return items;
    }

    std::vector<Item> all;
    std::vector<Item> left;
};

}  // namespace kz
