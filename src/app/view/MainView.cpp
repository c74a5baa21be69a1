/*
 * Keeps the app's screens in two layers and surrounds them with button sounds, black bars beside a
 * landscape canvas, and a loading cover. A relayout first moves and scales this view, then
 * measures the stage in the view's space, and last redraws the bars and fits the cover, so that
 * order matters. Other code reaches the view through instance(), which works only after a MainView
 * has been constructed in the current runtime.
 */
#include "app/view/MainView.h"

#include "app/controller/KivoSREngineManager.h"
#include "app/kzlayout/core/LoadingCover.h"
#include "app/model/constants/Constants.h"
#include "app/sound/SoundManager.h"
#include "app/sprites/Button.h"
#include "app/sprites/InstructionsVideoContainer.h"
#include "app/utils/AndroidHelper.h"
#include "app/utils/Debugger.h"
#include "app/utils/global.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Text.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace kz {
namespace {

struct Instance {
    Ref<MainView> view;
};

// A press counts only when its target is itself a Button; BtnRec stays silent, and BtnClose and
// BtnBack get the sound for leaving.
void playButtonSound(const Event& press) {
    const auto* button = dynamic_cast<const Button*>(press.target);
    if (!button || button->clipName() == "BtnRec") return;
    const bool leaves = button->clipName() == "BtnClose" || button->clipName() == "BtnBack";
    SoundManager::play(leaves ? SoundManager::backSound : SoundManager::tapSound);
}

}  // namespace

MainView::MainView() : interfaceStage(make<Sprite>()), gameStage(make<Sprite>()), stageBackground(make<Shape>()) {
    name = "mainView";
    LoadingCover::show = [](bool up) { MainView::instance().setLoadingScreenVisibility(up); };
    interfaceStage->name = "interfaceStage";
    gameStage->name = "gameStage";
    interfaceStage->addChild(global::getMCInterface("DefaultBackground"));
    // Both go in at index 0, so the second lands beneath the first: the order from the bottom is
    // interfaceStage, gameStage, then the four layers of BaseView.
    addChildAt(gameStage, 0);
    addChildAt(interfaceStage, 0);
    loadingAnimation->visible = false;
    Runtime::current().deactivated.add(this, &MainView::addSplashScreenAppDeactivate);
    Runtime::current().service<Instance>().view = this;
}

MainView::~MainView() = default;

MainView& MainView::instance() {
    return *Runtime::current().service<Instance>().view;
}

void MainView::onAddedToStage() {
    // The bars belong to the stage and not to this view, whose offset and scale would otherwise
    // move them.
    stage().addChildAt(stageBackground, 0);
    stage().onCapture(Event::pointerDown).add(this, playButtonSound);
    BaseView::onAddedToStage();
}

void MainView::removeView(DisplayObject& view) {
    // Disposing already detaches a view; the line after it serves the plain display objects.
    if (auto* disposable = dynamic_cast<ADisposableView*>(&view)) disposable->dispose();
    view.removeFromParent();
}

void MainView::relayout() {
    using namespace Constants;
    const bool landscape = ASPECT_RATIO == Orientation::landscape;
    setPosition(landscape ? LANDSCAPE_CENTER_OFFSET * -1 : Point{-PORTRAIT_CENTER_OFFSET.x, 0});
    setScale(MAIN_VIEW_SCALE_FACTOR);
    BaseView::relayout();
    drawSideBars();
    layOutLoading();
}

void MainView::drawSideBars() {
    using namespace Constants;
    stageBackground->clear();
    if (ASPECT_RATIO != Orientation::landscape) return;
    // If the scaled canvas leaves 200 units of the stage free, side is 100; a left cutout of 40
    // then gives a left bar 142 wide, overlap included.
    const double side = (STAGE_WIDTH - REFERENCE_LANDSCAPE_WIDTH * MAIN_VIEW_SCALE_FACTOR) / 2;
    const double left = side + CUTOUT.left;
    const double right = side + CUTOUT.right;
    stageBackground->beginFill(0x000000);
    // The bars reach under the canvas, whose edges fall between pixels.
    constexpr double overlap = 2;
    if (left > 0) stageBackground->drawRect({0, 0, left + overlap, STAGE_REAL.y});
    if (right > 0) stageBackground->drawRect({STAGE_REAL.x - right - overlap, 0, right + overlap, STAGE_REAL.y});
}

Ref<InstructionsVideoContainer> MainView::addVideoInstructionView(std::string_view maskClass, bool closable,
                                                                  bool addUnderlayer,
                                                                  const std::function<void()>& precaptureCallback) {
    removeVideoInstructionView();
    videoInstructionsLayer = parent()->add<InstructionsVideoContainer>(
        InstructionsVideoContainer::ConstructorKey(), global::getMCInterface(maskClass), closable, addUnderlayer);
    relayout();
    if (precaptureCallback) precaptureCallback();
    // The picture is taken while this view still shows; hiding it first would leave it out. The
    // overlay hangs on the parent, so hiding this view does not hide it too.
    videoInstructionsLayer->captureStage();
    visible = false;
    return videoInstructionsLayer;
}

void MainView::removeVideoInstructionView() {
    if (!videoInstructionsLayer) return;
    visible = true;
    std::exchange(videoInstructionsLayer, nullptr)->dispose();
}

// Each reason has its own flag, and the cover goes only when both are false: if the app is still
// loading when activation ends, it stays.
void MainView::setLoadingScreenVisibility(bool value, LoadingReason type) {
    (type == LOADING_SCREEN_ACTIVATION ? loadingShowActivation : loadingShowApp) = value;
    LoadingCover::isUp = loadingAnimation->visible = loadingShowApp || loadingShowActivation;
    if (!loadingUI) loadingUI = global::getMCInterface("LoadingUI");
    // Off the stage it stands still, and costs nothing.
    LoadingCover::isUp ? loadingAnimation->addChild(loadingUI) : loadingUI->removeFromParent();
    layOutLoading();
}

void MainView::layOutLoading() {
    if (!loadingUI) return;
    const Rect art = loadingUI->localBounds();
    const Rect& screen = topViewPositionHelper.rect();
    // The art's centre is moved to the layer's origin, so the layer scales around it and needs
    // only the screen's centre: a centre of (400, 300) puts the art at (-400, -300).
    loadingUI->setPosition(art.center() * -1);
    const bool landscape = Constants::ASPECT_RATIO == Orientation::landscape;
    loadingAnimation->setScale(landscape ? screen.width / art.width : screen.height / art.height);
    loadingAnimation->setPosition(screen.center());
}

void MainView::addSplashScreenAppDeactivate() {
    if (Constants::isAndroid()) return;
    Debugger::log("Adding loading screen LOADING_SCREEN_ACTIVATION");
    setLoadingScreenVisibility(true, LOADING_SCREEN_ACTIVATION);
    KivoSREngineManager::SRLoopStarted.addOnce(this, [this] {
        Debugger::log("Removing loading screen LOADING_SCREEN_ACTIVATION");
        setLoadingScreenVisibility(false, LOADING_SCREEN_ACTIVATION);
    });
}

void MainView::showMessage(const std::string& title, const std::string& description, std::function<void()> closed) {
    const auto popUp = global::getMCInterface("DefaultPopUp");
    popUp->name = "DefaultPopUp";
    popUp->textField("title").setText(Text::upper(title));
    popUp->textField("desc").setText(description);
    gameStage->addChild(popUp);
    // Both the button and the back key run this; closed comes last, once the pop-up has left the
    // layer.
    const auto dismiss = [shown = popUp.get(), closed = std::move(closed)] {
        shown->close();
        shown->removeFromParent();
        if (closed) closed();
    };
    popUp->child("btnOk").on(Event::click).add(popUp.get(), dismiss);
    AndroidHelper::instance().onBackAndroid(popUp.get()).add(popUp.get(), dismiss);
}

}  // namespace kz
