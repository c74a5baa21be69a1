/*
 * Wires the start screen: each exit leaves through leaveWith and a signal, with the parental gate
 * in front of the parents area and support. The music switch works on the spot, changing the
 * setting, the sound and the buttons together. The tutorial is added only while its step has not
 * been completed.
 */
#include "app/view/interfaces/HomeView.h"

#include "app/assets/SWFAssetsManager.h"
#include "app/extensions/NetworkInfo_proxy.h"
#include "app/model/DBManager.h"
#include "app/model/constants/Constants.h"
#include "app/model/dataschemes/UserData.h"
#include "app/sound/SoundManager.h"
#include "app/sprites/Button.h"
#include "app/utils/Debugger.h"
#include "app/view/popups/PopUpCrossPromo.h"
#include "app/view/tutorials/TutorialSteps.h"
#include "runtime/core/Runtime.h"

namespace kz {

HomeView::HomeView() : ChildScreen("HomeViewUI") {
    Debugger::log("Showing HomeView");
    ui->child("background").gotoAndStop(Constants::APP_ID);
    ui->child("crossPromo").gotoAndStop(Constants::APP_ID);
    pinToCorner(ResolutionTools::LEFT, {"btnMusicOn"});
    pinToCorner(ResolutionTools::LEFT, {"btnMusicOff"});
    pinToCorner(ResolutionTools::RIGHT, {"crossPromo"});

    onClick("btnPlay", [this] { leaveWith(playClicked); });
    onClick("btnParentSection", [this] { behindParentalGate([this] { leaveWith(parentClicked); }); });
    onClick("btnSupport", [this] { behindParentalGate([this] { leaveWith(supportClicked); }); });
    onClick("btnMusicOn", [this] { switchMusic(true); });
    onClick("btnMusicOff", [this] { switchMusic(false); });
    onClick("crossPromo", [this] { ui->add<PopUpCrossPromo>(); });
    onBackKey([] { Runtime::current().exit(); });

    showMusicSwitch();
    // Checked once, while the screen is being built.
    if (!NetworkInfo_proxy::isConnectionAvailable()) ui->get<Button>("btnSupport").inactivate();
    if (!UserData::hasCompletedTutorialStep(TutorialHome::step)) {
        add<TutorialHome>(ui->child("btnPlay"))->keepInView(ui->child("background").child("logo"));
    }
    SWFAssetsManager::loadMyKivoSpaceSWF();
}

void HomeView::switchMusic(bool on) {
    using namespace SoundManager;
    // The stored flag is the opposite of the switch. It must be set before showMusicSwitch reads
    // it and before the flush to the local database.
    UserData::themeDisabled = !on;
    on ? play(themeSound, true, themeVolume) : stop(themeSound);
    showMusicSwitch();
    DBManager::getInstance().flushToLocalDB();
}

void HomeView::showMusicSwitch() {
    // The button shown is the one that changes the state, so exactly one is visible: with the
    // theme disabled, that is btnMusicOn.
    ui->child("btnMusicOn").visible = UserData::themeDisabled;
    ui->child("btnMusicOff").visible = !UserData::themeDisabled;
}

}  // namespace kz
