/*
 * Ties the bar of the video player to the video: each frame `update` either follows the playing
 * position or, while the handle is held, seeks to where the pointer is. `setShown` is the one
 * place that shows or hides the bar and the quit button, whether a tap on the picture, the idle
 * delay or `retire` asks for it. The subscriptions to pointer moves and to taps have owners of
 * their own, so that each can be cancelled without the other.
 */
#include "app/view/quiz/VideoControls.h"

#include <algorithm>

#include "runtime/core/Runtime.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"
#include "runtime/video/Video.h"

namespace kz {
namespace {

constexpr Seconds autoHideDelay = 5s;
constexpr Seconds fadeTime = 800ms;
// Dragging past the end of the bar does not end the video.
constexpr double furthestSeek = 0.99;

std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

}  // namespace

VideoControls::VideoControls(MovieClip& player, Video& video)
    : player(player), bar(player.child("playerController")), video(video), totalTime(toInt(video.duration().count())) {
    bar.textField("totalTime").setText(timeText(video.duration()));
    bar.child("timeline").scaleX = 0;
    bar.setOpacity(1);
    setShown(true);
    showPaused(false);
    enableTaps();
    update();

    bar.child("cursor").on(Event::pointerDown).add(this, [this] { handleHeld = true; });
    // The release is heard on the whole stage, since the pointer may have left the handle by then.
    stage().on(Event::pointerUp).add(this, [this] { handleHeld = false; });
    bar.child("btnPlayVideo").on(Event::click).add(this, [this] {
        showPaused(false);
        // The constructor's parameter `video` hides the member, hence `this->`.
        this->video.resume();
    });
    bar.child("btnPauseVideo").on(Event::click).add(this, [this] {
        // Cancels the waiting hide, and the next line keeps pointer moves from starting another,
        // so the bar stays while the video is paused.
        killTweens(this);
        followPointer(false);
        showPaused(true);
        this->video.pause();
    });
    Runtime::current().enterFrame.add(this, &VideoControls::update);
}

// Hours are dropped: 3725 seconds are 62 minutes and 5 seconds, shown as "02:05".
std::string VideoControls::timeText(Seconds time) {
    const int seconds = toInt(time.count());
    return twoDigits(seconds / 60 % 60) + ':' + twoDigits(seconds % 60);
}

double VideoControls::shareOf(double seconds) const {
    return totalTime > 0 ? std::min(seconds / totalTime, 1.0) : 0;
}

void VideoControls::update() {
    const Rect track = bar.child("bgTimeline").bounds();
    double share = shareOf(video.position().count());
    if (handleHeld) {
        // With a track from 100 that is 400 wide, a pointer at 300 gives 0.5, which is second 60
        // of 120. Left of the track gives 0, and at or past its end `furthestSeek`.
        share = std::max((bar.pointer().x - track.x) / track.width, 0.0);
        if (share >= 1) share = furthestSeek;
        const int wanted = toInt(share * totalTime);
        // Seeks only when the whole second changes, so a handle held still does not seek anew each
        // frame.
        if (wanted != toInt(video.position().count())) video.seek(Seconds(wanted));
    }
    bar.child("cursor").x = track.x + share * track.width;
    bar.textField("time").setText(timeText(video.position()));

    const double played = video.position().count();
    // The timeline shows the furthest point reached: seeking back moves the handle but does not
    // shrink it.
    if (played <= maxPlayedTime) return;
    maxPlayedTime = toInt(played);
    MovieClip& timeline = bar.child("timeline");
    timeline.scaleX = std::max(timeline.scaleX, shareOf(played));
}

void VideoControls::showPaused(bool paused) {
    bar.child("btnPlayVideo").visible = paused;
    bar.child("btnPauseVideo").visible = !paused;
}

void VideoControls::setShown(bool shown) {
    playerVisible = shown;
    handleHeld = false;
    followPointer(shown);
    shown ? hideLater() : killTweens(this);
    for (MovieClip* part : {&bar, &player.child("btnQuit")}) tween(part, fadeTime).alpha(shown ? 1 : 0);
}

void VideoControls::hideLater() {
    delayedCall(this, autoHideDelay, [this] { setShown(false); });
}

void VideoControls::followPointer(bool follow) {
    moves.cancelAll();
    if (follow) stage().on(Event::pointerMove).add(&moves, [this] { hideLater(); });
}

// Call it only when `taps` is empty, as after `retire`: with two subscriptions one tap would
// toggle the bar twice.
void VideoControls::enableTaps() {
    player.child("picture").on(Event::click).add(&taps, [this] { setShown(!playerVisible); });
}

void VideoControls::retire() {
    taps.cancelAll();
    setShown(false);
}

}  // namespace kz
