#pragma once

#include "app/activities/mechanics/MemoryGame.h"

namespace kz {

inline constexpr MemoryRules kitchenMemory{
    .icons = "icons",
};

// Pairs of kitchen things, turned over on the kitchen table while Liza cooks.
class KitchenCompView : public MemoryView {
public:
    KitchenCompView() : MemoryView(kitchenMemory) {}
};

class KitchenCompController : public MemoryController {
public:
    KitchenCompController() : MemoryController(make<KitchenCompView>()) {}
};

using KitchenCompModel = MemoryModel;

}  // namespace kz
