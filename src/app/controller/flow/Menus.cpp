// The child's way from home to the menu of a theme, and back.

#include "app/assets/SWFAssetsManager.h"
#include "app/controller/KivoSREngineManager.h"
#include "app/controller/LocalNotificationsController.h"
#include "app/controller/MainController.h"
#include "app/model/account/AccountManager.h"
#include "app/model/analytics/AnalyticsManager.h"
#include "app/model/constants/Constants.h"
#include "app/model/dataschemes/UserData.h"
#include "app/sound/SoundManager.h"
#include "app/view/MainView.h"
#include "app/view/interfaces/AccountCreationView.h"
#include "app/view/interfaces/AccountSelectionView.h"
#include "app/view/interfaces/ActivitySelectionView.h"
#include "app/view/interfaces/AdventCalendarView.h"
#include "app/view/interfaces/HomeView.h"
#include "app/view/interfaces/SectionSelectionView.h"
#include "app/view/interfaces/ThemeSelectionView.h"
#include "runtime/sound/SoundLibrary.h"

namespace kz {
namespace {

// Logs the screen and replaces an earlier one of the same type. Screens of other types are not
// removed here.
template <class Screen, class... Arguments>
Ref<Screen> show(const char* analyticsEvent, Arguments... arguments) {
    AnalyticsManager::logEvent(analyticsEvent);
    // The old one goes first, so that it is not listening when the new one starts its work.
    MainView::instance().removeViews<Screen>();
    return MainView::instance().addInterface(make<Screen>(arguments...));
}

}  // namespace

void MainController::showHome() {
    // The rest runs as a callback of the switch, because home may be reached from a portrait
    // screen such as the parents' area.
    switchToLandscape([this] {
        using namespace SoundManager;
        // Home is shown again and again, so music that is already playing is left alone rather
        // than started anew.
        if (!UserData::themeDisabled && !soundLibrary().isPlaying(themeSound)) play(themeSound, true, themeVolume);
        const auto home = show<HomeView>("Home");
        if (!Constants::isDebugBuild()) showLaunchPopUps();
        home->playClicked.addOnce(this, [this] {
            // Asked at the click and not when home is built, so it reflects the accounts of that
            // moment.
            AccountManager::noAccountYetRegistered() ? showAccountCreation() : showAccountSelection();
        });
        home->parentClicked.addOnce(this, [this] {
            showParentsAreaPortrait();
            AccountManager::stopUsingAccount();
        });
        home->supportClicked.addOnce(this, [this] { showParentsAreaPortrait("parents/aide"); });
        home->calendarClicked.addOnce(this, [this] {
            show<AdventCalendarView>("Advent Calendar")->backClicked.addOnce(this, &MainController::showHome);
        });
        if (!Constants::FIRST_SESSION) LocalNotificationsController::scheduleInactiveNotification();
    });
}

void MainController::showAccountSelection() {
    const auto chooser = show<AccountSelectionView>("Account Selection");
    chooser->backClicked.addOnce(this, &MainController::showHome);
    chooser->createClicked.addOnce(this, &MainController::showAccountCreation);
    chooser->accountSelected.addOnce(this, [this](const std::string& id) {
        // The account must be in use before the section menu opens, since the screens from there
        // on work for the current account.
        AccountManager::startUsingAccount(id);
        showSectionSelection();
    });
}

void MainController::showAccountCreation() {
    const auto wizard = show<AccountCreationView>("Account Creation");
    wizard->accountCreated.addOnce(this, &MainController::showSectionSelection);
    // Back leads to the account chooser only if there is an account to choose; otherwise the
    // chooser would be empty, and home is shown.
    wizard->backClicked.addOnce(
        this, [this] { AccountManager::noAccountYetRegistered() ? showHome() : showAccountSelection(); });
}

void MainController::showSectionSelection() {
    const auto menu = show<SectionSelectionView>("Section Selection", Constants::KIVO_ZAM_ENGLISH);
    menu->activityClicked.addOnce(this, &MainController::showThemeSelection);
    menu->videoQuizClicked.addOnce(this, &MainController::showVideoQuizSelection);
    menu->myKivoClicked.add(this, &MainController::openMyKivoSpace);
    menu->backClicked.addOnce(this, [this] {
        AccountManager::stopUsingAccount();
        showHome();
    });
    // Harmless on the way in from home; it matters when the child returns from a place that paused
    // the music.
    SoundManager::resume(SoundManager::themeSound);
}

void MainController::showThemeSelection() {
    // A theme is still selected when the child comes back from its menu, and its word book is
    // dropped here.
    if (!AccountManager::currentThemeSelected.empty()) {
        // The listener goes before the book is unloaded, so that a load still under way cannot
        // bring in voices after they were disposed of.
        SWFAssetsManager::kivoBookSWFLoadingCompleted.remove(&SoundManager::loadKivoBookVoices);
        SWFAssetsManager::unloadKivoBookSWF();
        SoundManager::disposeKivoBookVoices();
    }
    const auto carousel = show<ThemeSelectionView>("Theme Selection");
    carousel->backClicked.addOnce(this, &MainController::showSectionSelection);
    carousel->themeClicked.addOnce(this, &MainController::showActivitySelection);
    carousel->myKivoClicked.add(this, &MainController::openMyKivoSpace);
}

// An empty theme means the current one stays, as when exitActivity returns here; a click on the
// carousel brings a new one.
void MainController::showActivitySelection(const std::string& theme) {
    // Each visit to this menu drops the activity library, so the next game has to wait for it
    // again in withActivityLibrary.
    SWFAssetsManager::unloadActivitySWF();
    SoundManager::resume(SoundManager::themeSound);
    if (!theme.empty()) AccountManager::initCurrentThemeSelected(theme);

    // Built after the theme is set, because the menu takes its theme from currentThemeSelected.
    const auto menu = show<ActivitySelectionView>("Activity Selection", AccountManager::currentThemeSelected);
    menu->backClicked.addOnce(this, &MainController::showThemeSelection);
    menu->activityClicked.addOnce(this, &MainController::loadActivityAssets);
    // Without this, a library that arrives after the child gave up would still open the
    // instructions.
    menu->activityAbandoned.addOnce(this, [this] { libraryWait.cancelAll(); });
    // These three stay connected, unlike the addOnce ones: the book, the cards and the pet area
    // open over the menu, and the child can come back to the same menu and click again.
    menu->kivoBookClicked.add(this, &MainController::openKivoBook);
    menu->flashcardClicked.add(this, &MainController::openFlashcard);
    menu->myKivoClicked.add(this, &MainController::openMyKivoSpace);
    menu->ready.addOnce(this, [this, shown = menu.get()] {
        if (!shown->hasOwnKivoBook()) loadKivoBookFor(*shown);
    });
    if (KivoSREngineManager::isReady) KivoSREngineManager::stopSRLoop();
}

// Loads the word book for a menu that has none of its own, and falls back to the theme menu if
// that fails.
void MainController::loadKivoBookFor(ADisposableView& menu) {
    // Added without an owner, which is why showThemeSelection has to remove it by its function.
    SWFAssetsManager::kivoBookSWFLoadingCompleted.addOnce(&SoundManager::loadKivoBookVoices);
    SWFAssetsManager::kivoBookSWFLoadingFailed.addOnce(&menu, [this, &menu](const std::string& reason) {
        // The activity menu is disposed of by hand, since showing the theme menu clears only older
        // theme menus.
        menu.dispose();
        showThemeSelection();
        reportLoadFailure(reason);
    });
    SWFAssetsManager::loadKivoBookSWF();
}

}  // namespace kz
