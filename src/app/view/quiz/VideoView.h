#pragma once

#include <optional>

#include "app/view/interfaces/ChildScreen.h"
#include "runtime/display/BitmapData.h"

namespace kz {

class Video;
class VideoControls;

// Plays a story full screen, and then offers its quiz or a replay. It belongs in the game layer, and hides the menus.
class VideoView : public ChildScreen {
public:
    VideoView();
    ~VideoView() override;

    // The view must be on the stage.
    void setVideo(const std::string& videoUrl, std::optional<BitmapData> coverBitmap);

    Signal<> onReady, onVideoFinished;
    // Also when the video is missing, damaged or cut off.
    Signal<> onQuit;
    // With the empty text: the quiz of the same theme.
    Signal<std::string> onQuiz;

private:
    void layOut();
    void start();
    void askToQuit();
    void showEndScreen();
    void replay(const Ref<MovieClip>& endScreen);
    void onDispose() override;

    // The video in the theatre: on the video plane where there is one, else under the controls.
    Ref<Sprite> screen;
    Ref<MovieClip> backdrop;
    Rect backdropBox;
    Ref<Video> video;
    std::unique_ptr<VideoControls> controls;
    std::optional<BitmapData> cover;
};

}  // namespace kz
