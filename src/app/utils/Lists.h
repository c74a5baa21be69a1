/*
 * Tests by linear search with == whether a range holds an item.
 */
#pragma once

#include <algorithm>

namespace kz {

template <std::ranges::range List, class Item>
bool contains(const List& list, const Item& item) {
    return std::find(std::begin(list), std::end(list), item) != std::end(list);
}

}  // namespace kz
