#pragma once

#include "app/activities/mechanics/Scanner.h"
#include "drive/Driver.h"

namespace kz {

// Holds the catcher and steers it for a moment: into the lane of the next thing that is wanted, or of one that is not,
// and out of the way of the other kind.
void playScanning(Driver& driver, ScannerView& view, bool right);

}  // namespace kz
