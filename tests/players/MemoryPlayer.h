#pragma once

#include "app/activities/mechanics/MemoryGame.h"
#include "drive/Driver.h"

namespace kz {

// Turns two cards: a pair, or two that differ.
void playMemory(Driver& driver, MemoryView& view, bool right);

}  // namespace kz
