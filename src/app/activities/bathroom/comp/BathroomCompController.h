#pragma once

#include "app/activities/mechanics/MemoryGame.h"

namespace kz {

inline constexpr MemoryRules bathroomMemory{
    .icons = "icons",
    .monster = "monster",
};

// Pairs of bathroom things on the shelf by the bath, and in every set a monster that says "bouh".
class BathroomCompView : public MemoryView {
public:
    BathroomCompView() : MemoryView(bathroomMemory) {}
};

class BathroomCompController : public MemoryController {
public:
    BathroomCompController() : MemoryController(make<BathroomCompView>()) {}
};

using BathroomCompModel = MemoryModel;

}  // namespace kz
