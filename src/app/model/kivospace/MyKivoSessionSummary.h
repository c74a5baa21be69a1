#pragma once

#include "app/utils/DataFormat.h"

namespace kz {

// What a child did with the pet during one use of the profile, and how that left the pet.
struct MyKivoSessionSummary {
    int chiliSpent = 0;
    int chiliCounter = 0;
    int hunger = 0;
    int social = 0;
    int kivoRepetition = 0;
    int potionBought = 0;
    int sessionDate = DataFormat::currentTimestamp();
    int xp = 0;
    bool isFinished = false;
};

}  // namespace kz
