#pragma once

#include "runtime/display/MovieClip.h"

namespace kz {

class Video;

// Works the player's bar: times, seek handle, pause and play. With the quit button, it hides when it is left alone.
class VideoControls : public Owner {
public:
    // `player` is the clip "VideoPlayerUI", and the video has started. Both outlive the controls.
    VideoControls(MovieClip& player, Video& video);

    // While a question is on the screen, pointer moves do not count.
    void followPointer(bool follow);
    // Hides the controls, which no tap brings back until `enableTaps`.
    void retire();
    void enableTaps();

    // Minutes of the hour and seconds: "01:05".
    static std::string timeText(Seconds time);

private:
    void update();
    void setShown(bool shown);
    void hideLater();
    void showPaused(bool paused);
    [[nodiscard]] double shareOf(double seconds) const;

    MovieClip& player;
    MovieClip& bar;
    Video& video;
    // In whole seconds.
    int totalTime;
    int maxPlayedTime = 0;
    bool playerVisible = false;
    bool handleHeld = false;
    Owner moves, taps;
};

}  // namespace kz
