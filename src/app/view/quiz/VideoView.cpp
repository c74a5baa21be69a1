/*
 * Plays one video over a backdrop and leads from it to an end screen with quiz, replay and quit.
 * `setVideo` attaches the picture and hides the menus; `start` then creates the controls, so they
 * are null until the video has started. At the end `showEndScreen` retires the controls, and
 * `replay` wakes them again and goes back to the beginning. `onDispose` undoes what was changed
 * outside the view.
 */
#include "app/view/quiz/VideoView.h"

#include <algorithm>

#include "app/KivoZam.h"
#include "app/model/constants/Constants.h"
#include "app/utils/Debugger.h"
#include "app/utils/global.h"
#include "app/view/MainView.h"
#include "app/view/popups/QuitPopUp.h"
#include "app/view/quiz/QuizArt.h"
#include "app/view/quiz/VideoControls.h"
#include "runtime/display/Stage.h"
#include "runtime/video/Video.h"

namespace kz {
namespace {

constexpr Seconds fadeTime = 800ms;

}  // namespace

VideoView::VideoView()
    : ChildScreen("VideoPlayerUI"),
      screen(make<Sprite>()),
      backdrop(global::getMCInterface("VideoBackdrop")),
      backdropBox(backdrop->localBounds()) {
    backdrop->setTouchEnabled(false);
    screen->addChild(backdrop);
    ui->name = "VideoPlayerUI";
    ui->child("playerController").setOpacity(0);
    QuizArt::pinQuitButton(*ui);
    onClick("btnQuit", [this] { askToQuit(); });
}

// Defined here because destroying the `unique_ptr` needs the complete `VideoControls`.
VideoView::~VideoView() = default;

void VideoView::setVideo(const std::string& videoUrl, std::optional<BitmapData> coverBitmap) {
    cover = std::move(coverBitmap);
    Constants::STAGE_VIDEO_AVAILABLE ? stage().videoPlane().addChild(screen) : addChildAt(screen, 0);
    MainView::instance().interfaceStage->visible = false;

    video = screen->add<Video>(videoUrl);
    video->started.add(this, &VideoView::start);
    video->completed.add(this, &VideoView::showEndScreen);
    video->failed.add(this, [this](const std::string& reason) {
        Debugger::log("Video error:" + reason);
        onQuit.dispatch();
    });
    layOut();
    KivoZam::getInstance().onRelayout.add(this, &VideoView::layOut);
}

void VideoView::layOut() {
    const Size size = stage().size();
    // The window in the space of `screen`, which may hang on the video plane or in this view. If
    // it is 1000 by 750, a 500 by 500 backdrop is doubled and loses 125 above and below, while a
    // 1600 by 900 video is fitted whole at 1000 by 562.5, its top at 93.75.
    const Rect whole = screen->stageMatrix().inverted().mapBox({0, 0, 1.0 * size.width, 1.0 * size.height});
    // It covers the screen, cut evenly on the sides that are too long.
    const double cover = std::max(whole.width / backdropBox.width, whole.height / backdropBox.height);
    backdrop->setScale(cover);
    backdrop->setPosition(whole.center() - backdropBox.center() * cover);

    const Size natural = video->pictureSize();
    // Without a picture size only the backdrop is placed; `start` lays out again.
    if (natural.width == 0 || natural.height == 0) return;
    const double scale = std::min(whole.width / natural.width, whole.height / natural.height);
    const Point fitted{natural.width * scale, natural.height * scale};
    const Point corner = whole.center() - fitted * 0.5;
    video->viewport = {corner.x, corner.y, fitted.x, fitted.y};
}

void VideoView::start() {
    Debugger::log("video net status started");
    layOut();
    controls = std::make_unique<VideoControls>(*ui, *video);
    onReady.dispatch();
}

void VideoView::askToQuit() {
    // Noted before pausing, so that a video which was already paused stays so when the child
    // decides not to quit.
    const bool wasPlaying = !video->isPaused();
    video->pause();
    if (controls) controls->followPointer(false);
    const auto popUp = add<QuitPopUp>("PopUps.quiz_popupQuit_desc");
    popUp->answered.add(this, [this, wasPlaying, asking = popUp.get()](bool yes) {
        if (yes) return onQuit.dispatch();
        asking->fadeAway();
        if (!wasPlaying) return;
        video->resume();
        if (controls) controls->followPointer(true);
    });
}

void VideoView::showEndScreen() {
    Debugger::log("video net status complete");
    controls->retire();
    // `retire` has just begun to fade this button out. It is hidden at once and its fade stopped,
    // leaving the end screen's own button to take its place.
    ui->child("btnQuit").setOpacity(0);
    killTweens(ui->child("btnQuit"));
    onVideoFinished.dispatch();

    const auto end = global::getMCInterface("VideoEndScreenUI");
    end->name = "endScreen";
    QuizArt::fillCover(end->child("cover"), "QUIZ TIME!", cover);
    end->child("cover.buttonContainer").visible = false;
    QuizArt::pinQuitButton(*end);
    end->child("btnQuit").on(Event::click).add(this, [this] { onQuit.dispatch(); });
    end->child("btnQuiz").on(Event::click).add(this, [this] { onQuiz.dispatch(""); });
    end->child("btnReplay").on(Event::click).add(this, [this, shown = end.get()] { replay(shown); });
    addChild(end);
    end->alpha = 0;
    tween(end, fadeTime).alpha(1);
}

void VideoView::replay(const Ref<MovieClip>& endScreen) {
    // The buttons go dead at once, so none can be pressed during the fade. The captured `Ref`
    // keeps the screen alive until it is removed.
    endScreen->touchChildren = false;
    tween(endScreen, fadeTime).alpha(0).then([this, endScreen] {
        removeChild(endScreen);
        // Undoes `retire` only as far as taps go: the bar stays hidden until the picture is
        // tapped.
        controls->enableTaps();
        video->seek(0s);
    });
}

void VideoView::onDispose() {
    ChildScreen::onDispose();
    // The controls hold a reference to the video, so they go first. The video itself may be null
    // if `setVideo` was not called.
    controls.reset();
    if (video) video->dispose();
    // On the video plane `screen` is not a child of this view, so it has to be taken off by hand.
    screen->removeFromParent();
    MainView::instance().interfaceStage->visible = true;
}

}  // namespace kz
