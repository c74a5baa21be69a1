/*
 * Helpers that fit pictures into quiz clips and keep the quit button in its corner.
 */
#include "app/view/quiz/QuizArt.h"

#include "app/KivoZam.h"
#include "app/utils/ResolutionTools.h"
#include "runtime/display/Bitmap.h"
#include "runtime/text/TextField.h"

namespace kz::QuizArt {

// Width and height are set separately, so a picture of other proportions is stretched to fill the
// box.
Ref<DisplayObject> pictureOver(const Rect& box, const BitmapData& picture) {
    const auto bitmap = make<Bitmap>(picture);
    bitmap->setWidth(box.width);
    bitmap->setHeight(box.height);
    bitmap->setPosition({box.x, box.y});
    return bitmap;
}

void fillCover(MovieClip& cover, const std::string& title, const std::optional<BitmapData>& picture) {
    cover.textField("title").setText(title);
    MovieClip& window = cover.child("coverContainer");
    // The window is measured before the picture goes in. Without a picture, it stays as drawn.
    if (picture) window.addChild(pictureOver(window.localBounds(), *picture));
}

void pinQuitButton(MovieClip& screen) {
    constexpr int marginPixels = 24;
    // Captures a pointer to the button, not the local reference, because the relayout listener
    // runs long after this function has returned.
    const auto place = [button = &screen.child("btnQuit")] {
        ResolutionTools::align(button, ResolutionTools::TOP, marginPixels);
        ResolutionTools::align(button, ResolutionTools::RIGHT, marginPixels);
    };
    place();
    KivoZam::getInstance().onRelayout.add(&screen, place);
}

}  // namespace kz::QuizArt
