#pragma once

#include "app/activities/mechanics/MemoryGame.h"

namespace kz {

inline constexpr MemoryRules bedroomMemory{
    .icons = "bedroomIcon",
};

// Pairs of bedroom things, laid on the rug of a bedroom.
class BedroomCompView : public MemoryView {
public:
    BedroomCompView() : MemoryView(bedroomMemory) {}
};

class BedroomCompController : public MemoryController {
public:
    BedroomCompController() : MemoryController(make<BedroomCompView>()) {}
};

using BedroomCompModel = MemoryModel;

}  // namespace kz
