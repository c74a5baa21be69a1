#include "drive/Places.h"

#include "app/KivoZam.h"
#include "app/activities/ActivityController.h"
#include "app/assets/RemoteAssetsDownloader.h"
#include "app/assets/SWFAssetsManager.h"
#include "app/controller/MainController.h"
#include "app/model/account/AccountManager.h"
#include "app/sound/SoundManager.h"

namespace kz {

void openPlace(Driver& driver, const std::string& place, const std::string& theme) {
    // Until the menus exist, this makes the selection that they would make.
    using namespace AccountManager;
    if (place != "activities") throw std::runtime_error("Unknown place " + place);
    KivoZam::getInstance().getMainController()->showHome();
    driver.wait(500ms);
    if (!currentAccountSelected) startUsingAccount(createAccount("Lea", "001"));
    initCurrentThemeSelected(theme);
    RemoteAssetsDownloader::synchThemeAssets(theme);
    driver.wait(2s);
    SWFAssetsManager::loadKivoBookSWF();
    driver.wait(500ms);
    SoundManager::loadKivoBookVoices();
}

void startGame(Driver& driver, const std::string& theme, const std::string& type, int level) {
    MainController& flow = *KivoZam::getInstance().getMainController();
    if (flow.activity()) flow.activity()->aview->quitValidated.dispatch();
    openPlace(driver, "activities", theme);
    AccountManager::currentActivityType = type;
    AccountManager::currentActivityLevel = level;
    SWFAssetsManager::unloadActivitySWF();
    SWFAssetsManager::loadActivitySWF();
    driver.wait(500ms);
    flow.launchActivity();
    if (!driver.waitUntil([&] { return flow.activity() && flow.activity()->aview->isPlaying(); })) {
        throw std::runtime_error("The game did not start; the screen is " + Driver::screen());
    }
}

}  // namespace kz
