/*
 * Runs a theme's menu from the download of its files to the child's departure. The constructor
 * shows a shrunken panel and starts the sync; enter grows the panel once the files are in, and arm
 * connects the buttons once this theme's word-book library is loaded. These two may come in either
 * order, so the tutorial waits for both. Afterwards startActivity, goBack and openPet compete
 * through the shared state, which lets one of them through. The loading owner holds the listeners
 * of the current wait, so that they can be dropped together.
 */
#include "app/view/interfaces/ActivitySelectionView.h"

#include <cmath>
#include <numbers>

#include "app/assets/RemoteAssetsDownloader.h"
#include "app/assets/SWFAssetsManager.h"
#include "app/extensions/NetworkInfo_proxy.h"
#include "app/model/account/AccountManager.h"
#include "app/model/constants/ActivityType.h"
#include "app/model/constants/Constants.h"
#include "app/sound/SoundManager.h"
#include "app/sprites/Button.h"
#include "app/utils/Debugger.h"
#include "app/utils/global.h"
#include "app/view/MainView.h"
#include "app/view/interfaces/PetBadge.h"
#include "app/view/interfaces/ThemeCard.h"
#include "app/view/tutorials/TutorialSteps.h"
#include "runtime/display/Shape.h"
#include "runtime/text/TextField.h"

namespace kz {
namespace {

using AccountManager::currentAccountSelected;

constexpr double waitingScale = 0.2;
constexpr int pictureDrop = 15;
constexpr Point pieCentre{193, 193};
constexpr int pieRadius = 149;
constexpr Seconds lingering = 2s;
constexpr std::array extraButtons{"btnKivoBook", "btnFlashcard", "btnRewards"};

// Visits the three levels in turn and both types within each, six calls in all. The first
// argument, type, underscore and level, is also the name of the button's clip and of its frame.
template <class Visit>
void forEachActivity(Visit visit) {
    for (int level = 1; level <= 3; ++level) {
        for (const std::string type : {ActivityType::comprehension, ActivityType::expression}) {
            visit(type + "_" + std::to_string(level), type, level);
        }
    }
}

}  // namespace

ActivitySelectionView::ActivitySelectionView(std::string themeKey)
    : ChildScreen("ActivitySelectionUI"),
      theme(std::move(themeKey)),
      themeIllu(ui->child("themeIllu")),
      panel(ui->child("activitiesBtnSprite")),
      shCircle(themeIllu.child("loaderContainer").add<Shape>()) {
    Debugger::log("Showing Activity Selection for Theme : " + theme);
    ThemeCard::showCharacter(themeIllu, theme);
    themeIllu.y += ResolutionTools::posY(pictureDrop);
    shCircle->setPosition(ResolutionTools::pos(pieCentre));
    // The pie is drawn from the x axis, which points right; this turn makes it start at the top.
    shCircle->rotation = -90;
    showStars();
    PetBadge::fillProfileHeader(ui->child("accountInfo"));
    pinToCorner(ResolutionTools::LEFT, {"btnBack", "btnFlashcard"});
    pinToCorner(ResolutionTools::RIGHT, {"btnRewards", "btnKivoBook"});

    onBackKey([this] { goBack(); });
    onClick("btnBack", [this] { goBack(); });
    onClick("btnRewards", [this] { openPet(); });
    SWFAssetsManager::kivoBookSWFLoadingCompleted.add(this, &ActivitySelectionView::arm);
    // The library may have been loaded before this menu opened, in which case the signal cannot be
    // counted on to come.
    if (SWFAssetsManager::kivoBookSWFLoadingComplete) arm();

    panel.setScale(waitingScale);
    for (const char* button : extraButtons) {
        // Hidden and inactive until enter fades them in, as their content may still be
        // downloading.
        ui->get<Button>(button).inactivate();
        ui->child(button).setOpacity(0);
    }
    syncFiles();
    SoundManager::play(SoundManager::selectSound);
}

bool ActivitySelectionView::hasOwnKivoBook() const {
    return SWFAssetsManager::currentKivobookSWF() == theme + "-kivobook";
}

void ActivitySelectionView::showStars() {
    forEachActivity([this](const std::string& buttonName, const std::string& type, int level) {
        MovieClip& button = panel.child(buttonName);
        button.gotoAndStop(buttonName);
        const int stars = currentAccountSelected->getActivityStarScore(theme, type, level);
        // With a score of 2, star1 and star2 go to frame 2 and the others stay as they are. A
        // score of 0 changes nothing.
        for (int star = 1; star <= stars; ++star) button.child("star" + std::to_string(star)).gotoAndStop(2);
    });
}

void ActivitySelectionView::syncFiles() {
    using namespace RemoteAssetsDownloader;
    // Connected before the sync starts, so that no report is missed. All three hang on the loading
    // owner, which enter and beginClosing empty.
    themeAssetsFinished.addOnce(&loading, [this] { enter(); });
    percentDownloadedUpdate.add(&loading, [this](double percent) { showProgress(percent); });
    noConnection.addOnce(&loading, [this] {
        MainView::instance().showMessage(global::getText("PopUps.assetsSyncError_title"),
                                         global::getText("PopUps.assetsSyncError_desc"), guard([this] { goBack(); }));
    });
    showProgress(0);
    synchThemeAssets(theme);
}

void ActivitySelectionView::showProgress(double percent) {
    const int done = toInt(percent);
    themeIllu.textField("title").setText("LOADING " + std::to_string(done) + "%");
    shCircle->clear().beginFill(0xFFFFFF, 0.5).moveTo({});
    // Draws the share still to come. At 75 percent the loop runs from 0 to 360 * 25 / 100 = 90
    // degrees, a quarter of the circle; at 100 it stops at degree 0, which leaves no area. The
    // minus sign before the sine makes the slice run anticlockwise, so the picture is uncovered
    // clockwise.
    for (int degrees = 0; degrees <= 360 * (100 - done) / 100; ++degrees) {
        const double angle = degrees * std::numbers::pi / 180;
        shCircle->lineTo(Point{std::cos(angle), -std::sin(angle)} * ResolutionTools::posX(pieRadius));
    }
    shCircle->lineTo({}).endFill();
}

void ActivitySelectionView::enter() {
    // Drops the listener for a lost connection too: once the files are in, that must no longer
    // send the child back.
    loading.cancelAll();
    assetsLoaded = true;
    shCircle->visible = false;
    ThemeCard::showIcon(themeIllu, theme);
    ThemeCard::showName(themeIllu, theme);
    tween(panel, 400ms).scale(1).then([this] {
        // Set before the dispatch and not until the panel has its full size, since arm reads it to
        // decide whether the tutorial still has to wait.
        isReady = true;
        ready.dispatch();
    });
    for (const char* buttonName : extraButtons) {
        auto& button = ui->get<Button>(buttonName);
        tween(button, 400ms).delay(200ms).alpha(1).then([&button] { button.activate(); });
    }
}

void ActivitySelectionView::arm() {
    // A library of another theme may be the one that has finished. The listener then stays
    // connected for the next completion; once the right one is in, it is removed so that the
    // buttons are not connected twice.
    if (!hasOwnKivoBook()) return;
    SWFAssetsManager::kivoBookSWFLoadingCompleted.remove(this);
    forEachActivity([this](const std::string& buttonName, const std::string& type, int level) {
        panel.child(buttonName).on(Event::click).add(this, [this, type, level] { startActivity(type, level); });
    });
    for (const auto& [button, signal] :
         {std::pair{"btnKivoBook", &kivoBookClicked}, {"btnFlashcard", &flashcardClicked}}) {
        onClick(button, [this, clicked = signal] {
            // The state is checked at the click, not when connecting, because the menu may have
            // begun to close since.
            if (state == State::open) clicked->dispatch();
        });
    }
    onClick("accountInfo.avatar", [this] { openPet(); });
    // If the panel has already grown, ready has been dispatched and would not come again for this
    // listener.
    isReady ? showTutorial() : ready.addOnce(this, &ActivitySelectionView::showTutorial);
}

void ActivitySelectionView::showTutorial() {
    // The child may have left or chosen a game while the tutorial was waiting. The second tutorial
    // is considered once the first one's step is completed, so one call adds at most one of them.
    if (state != State::open) return;
    if (!currentAccountSelected->hasCompletedTutorialStep(TutorialActivitySelection::step)) {
        add<TutorialActivitySelection>(panel.child("comp_1"), panel.child("exp_1"))
            ->keepInView(ui->child("accountInfo"));
    } else if (!currentAccountSelected->hasCompletedTutorialStep(TutorialActivitySelection2::step)) {
        add<TutorialActivitySelection2>(ui->child("btnKivoBook"), ui->child("btnFlashcard"))
            ->keepInView(ui->child("accountInfo"));
    }
}

void ActivitySelectionView::startActivity(const std::string& type, int level) {
    // The buttons can be armed while files are still downloading, so a tap on a game has no effect
    // until enter has run.
    if (state != State::open || !assetsLoaded) return;
    // The message leaves the state open, so the child can still pick another game.
    if (type == ActivityType::expression && Constants::USE_SOAPBOX && !NetworkInfo_proxy::isConnectionAvailable()) {
        return MainView::instance().showMessage(global::getText("PopUps.noconnectionSR_title"),
                                                "\n" + global::getText("PopUps.noconnectionSR_text"));
    }
    // During the shrinking neither a second choice nor the back key gets through; awaitGame allows
    // going back again.
    state = State::closing;
    shrink(600ms).then([this, type, level] {
        // Comes before the dispatch, so that a load which ends during it already finds its
        // listeners.
        awaitGame();
        activityClicked.dispatch(type, level);
    });
}

void ActivitySelectionView::awaitGame() {
    state = State::awaitingGame;
    // A back key action is good for one press, and a press during the shrinking has used it up
    // without effect.
    onBackKey([this] { goBack(); });
    // Once the game's library is in, going back is refused, while the timer below still removes
    // the menu. A failed load removes it at once, and after two seconds it goes even if the load
    // has not ended.
    SWFAssetsManager::activitySWFLoadingCompleted.addOnce(&loading, [this] { state = State::closing; });
    SWFAssetsManager::activitySWFLoadingFailed.addOnce(&loading, [this] { dispose(); });
    loading.after(lingering, [this] { dispose(); });
}

bool ActivitySelectionView::beginClosing() {
    // The old state tells what has to be undone: a download that is still running is cancelled,
    // and a chosen game that is still loading is reported as abandoned. Emptying the loading owner
    // also stops the timer of awaitGame, which could otherwise dispose the menu in the middle of
    // its exit.
    const State before = std::exchange(state, State::closing);
    if (before == State::closing) return false;
    loading.cancelAll();
    if (!assetsLoaded) RemoteAssetsDownloader::cancelDownloads();
    if (before == State::awaitingGame) activityAbandoned.dispatch();
    return true;
}

void ActivitySelectionView::goBack() {
    if (beginClosing()) shrink(400ms).then([this] { leaveWith(backClicked); });
}

void ActivitySelectionView::openPet() {
    if (beginClosing()) leaveWith(myKivoClicked, "activitySelection");
}

// Returns the panel's tween, so a caller's next step waits for that one; the two buttons fade
// alongside for the same time. Tutorials go first, as they point at things about to vanish.
Tween ActivitySelectionView::shrink(Seconds duration) {
    for (const auto& child : children()) {
        if (const auto tutorial = child.as<ATutorial>()) tutorial->dispose();
    }
    for (const char* button : {"btnKivoBook", "btnFlashcard"}) tween(ui->child(button), duration).alpha(0);
    return tween(panel, duration).scale(waitingScale).ease(Ease::quadInOut);
}

void ActivitySelectionView::onDispose() {
    ChildScreen::onDispose();
    // Ends the waits, so that no late report about files or a game reaches a menu that is gone.
    loading.close();
}

}  // namespace kz
