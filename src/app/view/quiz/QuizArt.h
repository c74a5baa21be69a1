#pragma once

#include <optional>

#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"

// What the screens of the video section dress alike.
namespace kz::QuizArt {

// The store's pictures may be of any size.
Ref<DisplayObject> pictureOver(const Rect& box, const BitmapData& picture);
void fillCover(MovieClip& cover, const std::string& title, const std::optional<BitmapData>& picture);
// Keeps the screen's `btnQuit` in the top right corner, whatever the size of the window.
void pinQuitButton(MovieClip& screen);

}  // namespace kz::QuizArt
