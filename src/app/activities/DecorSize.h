#pragma once

namespace kz {

// A game's decor is this wide, in design units: a scene that moves on by a screen moves by this much.
inline constexpr int decorWidth = 1363;
// A background that scrolls is drawn twice as wide, and looks the same again after this much.
inline constexpr int scrollingPeriod = 2 * decorWidth;

}  // namespace kz
