/*
 * Sets up the shared memory game for coloured monsters: the rules go to MemoryView, and the
 * controller makes that view and hands it to MemoryController.
 */
#pragma once

#include "app/activities/mechanics/MemoryGame.h"

namespace kz {

inline constexpr MemoryRules colorsMemory{
    .icons = "monsters",
    .rowGap = 6,
    .ambianceVolume = 0.5,
};

// Pairs of coloured monsters.
class ColorsCompView : public MemoryView {
public:
    ColorsCompView() : MemoryView(colorsMemory) {}
};

class ColorsCompController : public MemoryController {
public:
    ColorsCompController() : MemoryController(make<ColorsCompView>()) {}
};

using ColorsCompModel = MemoryModel;

}  // namespace kz
