/*
 * Provides the steps that screens share: turning the display, passing the microphone permission,
 * starting recognition and reporting a failed load. Turning and permission take callbacks, which
 * may run after the call has returned, so a screen continues in its callback and not on the next
 * line. Recognition itself is left to KivoSREngineManager.
 */
#include "app/controller/MainController.h"

#include "app/KivoZam.h"
#include "app/activities/ActivityController.h"
#include "app/assets/XMLLangManager.h"
#include "app/controller/KivoSREngineManager.h"
#include "app/controller/MicrophoneManager.h"
#include "app/controller/VideoQuizController.h"
#include "app/controller/ViewCallback.h"
#include "app/model/constants/Constants.h"
#include "app/sound/CustomSoundLoadingItem.h"
#include "app/utils/Debugger.h"
#include "app/view/MainView.h"

namespace kz {

MainController::MainController(const Ref<MainView>& view) : mainView(view) {
    CustomSoundLoadingItem::registerType();
    // The microphone went while the screen was open. The pop-up says so, without a step to continue.
    KivoSREngineManager::microphoneMissing.add(
        this, [this] { showMicNotAuthorizedPopUp("SoundToolView", false, *make<ViewCallback>()); });
    // Comes last, so that the sound type and the microphone listener are in place before a screen
    // can need them.
    showFirstScreen();
}

MainController::~MainController() = default;

void MainController::switchToPortrait(std::function<void()> callback) {
    Constants::CALCULATE_SCALE_WITH_CUTOUT = true;
    // The callback is connected before the change is requested, so that it is not missed if the
    // change is done within that call. The scale flag is set earlier still, for layout during the
    // turn.
    callLater(std::move(callback));
    KivoZam::getInstance().setAspectRatio(Orientation::portrait);
}

void MainController::switchToLandscape(std::function<void()> callback) {
    clearPortraitViews();
    Constants::CALCULATE_SCALE_WITH_CUTOUT = false;
    callLater(std::move(callback));
    KivoZam::getInstance().setAspectRatio(Orientation::landscape);
}

void MainController::callLater(std::function<void()> callback) {
    // The callback runs at the next finished change and is then removed.
    KivoZam::getInstance().onChangeAspectRatioDone.addOnce(this, std::move(callback));
}

// Hands checkPermissions one step for each outcome: allowed, refused with an explanation, refused
// without one, and given up. In the refused cases the screen's refused callback runs before the
// pop-up opens.
void MainController::passMicrophoneGate(const std::string& label, std::function<void()> authorized,
                                        const std::function<void()>& refused) {
    const auto popUp = [&](bool explain) {
        // The step copies label and refused, because it can run after this function has returned.
        return make<ViewCallback>([this, label, refused, explain](ViewCallback& step) {
            refused();
            Debugger::logMult("showMicNotAuthorizedPopUp", explain);
            showMicNotAuthorizedPopUp(label, explain, step);
        });
    };
    const auto allowed = make<ViewCallback>([authorized = std::move(authorized)](ViewCallback&) { authorized(); });
    const auto givenUp = make<ViewCallback>([refused](ViewCallback&) {
        refused();
        Debugger::log("Couldn't get mic permission");
    });
    MicrophoneManager::checkPermissions(allowed, popUp(true), popUp(false), givenUp);
}

void MainController::startRecognition(Owner& screen, const std::string& theme, int level, Seconds androidDelay) {
    const auto start = [theme, level] { KivoSREngineManager::startSRLoop(theme, level); };
    // On Android the delayed start belongs to the screen, so cancelling the screen's pending work
    // also cancels it. Elsewhere the loop is requested before this returns.
    Constants::isAndroid() ? screen.after(androidDelay, start) : start();
}

void MainController::reportLoadFailure(const std::string& reason) {
    // The reason goes to the log only; the family sees a general text.
    Debugger::log(reason, true);
    mainView->showMessage(XMLLangManager::getText("PopUps.assetsSyncError_title"),
                          XMLLangManager::getText("PopUps.assetsSyncError_desc"));
}

}  // namespace kz
