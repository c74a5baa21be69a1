#pragma once

#include "app/activities/ActivityController.h"

namespace kz {

// Throws for a theme without a speaking game.
Ref<ActivityController> buildSpeakingGame(const std::string& theme);

}  // namespace kz
