#pragma once

#include "app/activities/speaking/ExpModel.h"

namespace kz {

// The speaking game's words, and the value of each, which both games print on what they show.
class Numbers2050ExpModel : public ExpModel {
public:
    // "twenty" to "fifty", the English words joined by "_"; any other text gives 0.
    static int getIntFromString(const std::string& number);
};

}  // namespace kz
