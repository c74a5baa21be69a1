#pragma once

#include <deque>

#include "app/activities/speaking/ExpModel.h"

namespace kz {

// The bedroom's wishes come in rounds of every word, shuffled, but what stands on something comes after it.
class BedroomExpModel : public ExpModel {
public:
    BedroomExpModel();

    // Of each pair, the first comes before the second in every round.
    static constexpr std::pair<const char*, const char*> comesFirst[] = {{"desk", "lamp"},   {"desk", "computer"},
                                                                         {"bed", "blanket"}, {"bed", "pillow"},
                                                                         {"bed", "tablet"},  {"bed", "cuddly_toy"}};

private:
    std::string drawItem() override;
    void fillQueue();

    std::vector<std::string> words;
    std::deque<std::string> queue;
};

}  // namespace kz
