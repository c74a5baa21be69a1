#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

// The app's only source of chance. It is seeded by the platform, so a seed replays a run exactly.
namespace kz::Random {

// From 0 up to, but not including, 1.
double fraction();
double between(double low, double high);
// From 0 to count - 1; 0 when there is nothing to choose from.
int index(std::size_t count);

template <class List>
auto pick(const List& list) {
    if (std::empty(list)) throw std::out_of_range("Nothing to pick from");
    return *(std::begin(list) + index(std::size(list)));
}

// Picks an entry and removes it.
template <class T>
T take(std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("Nothing to take from");
    const auto place = list.begin() + index(list.size());
    T taken = std::move(*place);
    list.erase(place);
    return taken;
}

template <class T>
std::vector<T> shuffled(std::vector<T> list) {
    std::vector<T> result;
    while (!list.empty()) result.push_back(take(list));
    return result;
}

}  // namespace kz::Random
