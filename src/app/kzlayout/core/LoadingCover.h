#pragma once

namespace kz {

// The app's loading cover, over every screen while a request or a load is pending. The main view draws it and says how
// to raise it; the layout toolkit only asks for it, and holds still while it is up.
struct LoadingCover {
    static inline bool isUp = false;
    // Set by the main view as it is made.
    static inline void (*show)(bool up) = nullptr;
};

}  // namespace kz
