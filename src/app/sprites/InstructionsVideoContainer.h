#pragma once

#include "runtime/display/Sprite.h"

namespace kz {

class Bitmap;
class Button;
class MainView;
class Video;

// A frozen picture of the screen with a window cut into it, through which a video on the plane under the display is
// seen. It is placed in stage pixels. MainView::addVideoInstructionView builds it.
class InstructionsVideoContainer : public Sprite {
public:
    class ConstructorKey {
        friend class MainView;
        ConstructorKey() = default;
    };

    // The mask is opaque except in the window, which its child `viewport` marks.
    InstructionsVideoContainer(ConstructorKey, const Ref<MovieClip>& videoMask, bool closable, bool addUnderlayer);
    ~InstructionsVideoContainer() override;

    // If the screen cannot be captured, no video plays and `onDone` follows.
    void captureStage();
    // Mutes the app's own sounds until the overlay is disposed.
    void startVideo(const std::string& url);
    void dispose();

    // The video is over, missing or damaged.
    Signal<> onDone;
    Signal<> onClose;

private:
    enum class Capture { none, done, failed };

    void relayout();
    void freezeScreen();
    [[nodiscard]] Rect window() const;
    void updateVideoViewport();

    Ref<MovieClip> videoMask;
    Ref<MovieClip> underlayer;
    Ref<Bitmap> frozenPicture;
    Ref<Button> closeButton;
    Ref<Video> video;
    Capture capture = Capture::none;
};

}  // namespace kz
