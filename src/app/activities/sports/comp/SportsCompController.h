#pragma once

#include "app/activities/mechanics/MemoryGame.h"

namespace kz {

inline constexpr MemoryRules sportsMemory{
    .icons = "icon",
    .ambianceVolume = 0.3,
};

// Pairs of sports, turned over in front of the stands of a stadium.
class SportsCompView : public MemoryView {
public:
    SportsCompView() : MemoryView(sportsMemory) {}
};

class SportsCompController : public MemoryController {
public:
    SportsCompController() : MemoryController(make<SportsCompView>()) {}
};

using SportsCompModel = MemoryModel;

}  // namespace kz
