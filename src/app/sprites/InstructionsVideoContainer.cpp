/*
 * Plays a video beneath a still picture of the screen that has a transparent window in it.
 * `captureStage` comes first: it paints the picture and cuts the window by copying the mask's
 * opacity. `startVideo` then puts the video on the stage's video plane, fits it to the window and
 * mutes the app. A relayout repeats a successful capture and refits the video; `dispose` ends it
 * all and restores the volume.
 */
#include "app/sprites/InstructionsVideoContainer.h"

#include "app/KivoZam.h"
#include "app/assets/SWFAssetsManager.h"
#include "app/model/constants/Constants.h"
#include "app/sound/SoundManager.h"
#include "app/sprites/Button.h"
#include "app/utils/Debugger.h"
#include "app/utils/global.h"
#include "app/view/MainView.h"
#include "platform/MediaDecoder.h"
#include "platform/Platform.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/Stage.h"
#include "runtime/video/Video.h"

namespace kz {
namespace {

// In pixels: the video reaches under the picture, so that no seam shows around the window.
constexpr double videoOverlap = 10;
constexpr std::uint32_t opaqueWhite = 0xFFFFFFFF;

}  // namespace

InstructionsVideoContainer::InstructionsVideoContainer(ConstructorKey, const Ref<MovieClip>& mask, bool closable,
                                                       bool addUnderlayer)
    : videoMask(mask), frozenPicture(add<Bitmap>()) {
    name = "videoInstructionsLayer";
    // Hidden so that the marker is not painted into the opacity and does not fill the window;
    // `window` still reads its bounds.
    videoMask->child("viewport").visible = false;
    if (addUnderlayer) underlayer = global::getMCInterface("ActivityInstructionsUI");
    if (closable) {
        closeButton = SWFAssetsManager::getAssetAs<Button>("BtnClosePopUp", SWFAssetsManager::InterfaceAssets);
        closeButton->name = "btnClose";
        closeButton->disableEffect();
        closeButton->on(Event::click).add(this, [this] { onClose.dispatch(); });
        addChild(closeButton);
    }
    KivoZam::getInstance().onRelayout.add(this, &InstructionsVideoContainer::relayout);
}

// The header only declares Bitmap, Button and Video; here they are complete types when the members
// that refer to them are destroyed.
InstructionsVideoContainer::~InstructionsVideoContainer() = default;

void InstructionsVideoContainer::captureStage() {
    // The video opens soon after; what it needs is readied while the screen is captured.
    if (capture == Capture::none && platform().media) platform().media->prepareVideo();
    try {
        freezeScreen();
        capture = Capture::done;
    } catch (const std::runtime_error& error) {
        Debugger::log(std::string("Video error:") + error.what());
        capture = Capture::failed;
        // Deferred, so that `onDone` does not fire while the caller is still inside
        // `captureStage`.
        later([this] { onDone.dispatch(); });
    }
    if (!closeButton) return;
    closeButton->setScale(Constants::MAIN_VIEW_SCALE_FACTOR);
    // Centres the button on the window's right edge with a quarter of its height above the top.
    // With the edge at 900, the top at 100 and a button of 80 by 80, it goes to (860, 80).
    closeButton->setPosition({window().right() - closeButton->width() / 2, window().y - closeButton->height() / 4});
}

void InstructionsVideoContainer::freezeScreen() {
    MainView& screen = MainView::instance();
    const Size size = stage().size();
    // Starting from opaque white leaves no holes where the screen draws nothing.
    BitmapData picture(size.width, size.height, opaqueWhite);
    picture.draw(screen, screen.matrix());
    if (underlayer) picture.draw(underlayer, screen.matrix());
    BitmapData opacity(size.width, size.height);
    opacity.draw(videoMask, screen.matrix());
    // Comes last, since it replaces the opacity of everything drawn so far: the picture stays
    // where the mask is opaque and vanishes in the window.
    picture.copyAlphaFrom(opacity);
    frozenPicture->setBitmapData(picture);
}

Rect InstructionsVideoContainer::window() const {
    return MainView::instance().matrix().mapBox(videoMask->child("viewport").bounds());
}

void InstructionsVideoContainer::relayout() {
    // The picture of a window that has been resized no longer fits it.
    if (capture == Capture::done) captureStage();
    updateVideoViewport();
}

void InstructionsVideoContainer::startVideo(const std::string& url) {
    // A forgotten capture is a programming error and throws. A failed one just returns, because
    // `captureStage` has already queued `onDone`.
    if (capture == Capture::none) throw std::logic_error("Can't start video if stage is not captured!");
    if (capture == Capture::failed || isClosed()) return;
    SoundManager::setMasterVolume(0);
    if (video) video->dispose();
    video = stage().videoPlane().add<Video>(url);
    video->completed.add(this, [this] {
        Debugger::log("VIDEO PLAY STATUS : complete");
        onDone.dispatch();
    });
    video->failed.add(this, [this](const std::string& reason) {
        Debugger::log(video->wasFound() ? "Video error:" + reason : "Video not found");
        onDone.dispatch();
    });
    updateVideoViewport();
    Debugger::log("START VIDEO : " + url);
}

void InstructionsVideoContainer::updateVideoViewport() {
    if (!video) return;
    const Rect box = video->viewport = window().grown(videoOverlap);
    const auto text = [](double value) { return std::to_string(nearest(value)); };
    Debugger::log("VIDEO VIEWPORT : (x=" + text(box.x) + ", y=" + text(box.y) + ", w=" + text(box.width) +
                  ", h=" + text(box.height) + ")");
}

void InstructionsVideoContainer::dispose() {
    if (isClosed()) return;
    close();
    // Listeners go before the video is disposed, so nothing that happens from here on reaches
    // them.
    onDone.removeAll();
    onClose.removeAll();
    SoundManager::setMasterVolume(1);
    // The exchange leaves `video` null, and `updateVideoViewport` then has nothing to refit.
    if (video) std::exchange(video, nullptr)->dispose();
    // The screen behind it has come back, and the frozen picture of it is not needed any more.
    frozenPicture->setVisual(nullptr);
    removeFromParent();
}

}  // namespace kz
