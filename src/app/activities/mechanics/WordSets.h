#pragma once

#include <string>
#include <vector>

#include "runtime/core/DrawPool.h"
#include "runtime/core/Random.h"

namespace kz {

// Deals sets of different words, every word before any comes again, and asks for each word of the set on show once,
// in any order.
class WordSets {
public:
    WordSets(std::vector<std::string> words, int size) : pool(std::move(words)), size(size) {}

    // The next set, which takes the place of the last.
    std::vector<std::string> deal() {
        unasked = pool.drawDistinct(size);
        return unasked;
    }
    [[nodiscard]] bool allAsked() const { return unasked.empty(); }
    // One of the set that has not been asked for yet.
    std::string ask() { return Random::take(unasked); }

private:
    DrawPool<> pool;
    int size;
    std::vector<std::string> unasked;
};

}  // namespace kz
