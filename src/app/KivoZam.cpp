/*
 * Sets the app's global constants from the build mode and edition, then carries it from an empty
 * stage to the main screen flow. The steps are chained by one-time signals: joining the stage asks
 * for portrait, the next resize starts the splash and the network monitor, the first network
 * status starts the launch, and its completion replaces the splash with the main controller. Each
 * layout pass refreshes the shared display constants before it tells the listeners. An orientation
 * change is sampled frame by frame until the stage's proportions hold still.
 */
#include "app/KivoZam.h"

#include <algorithm>

#include "app/KivoCredentials.h"
#include "app/assets/RemoteAssetsDownloader.h"
#include "app/controller/LaunchController.h"
#include "app/controller/MainController.h"
#include "app/controller/NetworkController.h"
#include "app/kzlayout/styles.h"
#include "app/model/ActivityContent.h"
#include "app/model/DBManager.h"
#include "app/model/constants/Constants.h"
#include "app/sprites/AppClipBehaviours.h"
#include "app/sprites/DebugAids.h"
#include "app/sprites/SplashScreenMultires.h"
#include "app/utils/AndroidHelper.h"
#include "app/utils/Debugger.h"
#include "app/utils/DisplayMetrics.h"
#include "app/view/MainView.h"
#include "runtime/core/Text.h"
#include "runtime/display/Stage.h"

namespace kz {
namespace {

// A device passes through other sizes while it turns: the stage has settled when all but the first of these agree.
constexpr std::size_t ratioBufferCheckLen = 8;

// Kept as a service of the current runtime, through which getInstance finds the root. The pointer
// does not own it.
struct Instance {
    KivoZam* root = nullptr;
};

void setMode(const std::string& mode) {
    using namespace Constants;
    APP_STORE_VERSION = mode == "app-store";
    AD_HOC_VERSION = mode == "ad-hoc";
    Debugger::log("CONFIG::mode = " + mode);
    Debugger::log("Compilation mode: " + (isDebugBuild() ? "DEBUG" : Text::upper(mode)), true);
    // Other modes keep the constants below as they stand; a store build overrides them, so no
    // debugging aid stays switched on.
    if (!APP_STORE_VERSION) return;
    ERASE_DATA = CHEAT_MODE_ACTIVATED = USE_FAKE_FINGER = SHOW_STATS = false;
    SHOW_INSTRUCTIONS = CONTENT_DELIVERY_ENABLED = true;
    ACTIVITY_DURATION = 90;
    DELAY_BEFORE_SKIPPING_ITEM = 20s;
}

void setEdition(const std::string& edition) {
    using namespace Constants;
    KIVO_ZAM_SPANISH = edition == "spanish";
    KIVO_ZAM_FRENCH = edition == "french";
    KIVO_ZAM_ENGLISH = USE_SOAPBOX = !KIVO_ZAM_SPANISH && !KIVO_ZAM_FRENCH;
    // An unknown edition counts as English here too, so APP_ID, and the database name built from
    // it, stay within the three editions.
    const std::string language = KIVO_ZAM_ENGLISH ? "english" : edition;
    APP_ID = "KivoZam" + Text::capitalized(language);
    // The Spanish alphabet has one letter more.
    if (KIVO_ZAM_SPANISH) ActivityContent::handleSpanishGN();
    Debugger::log("CONFIG::language = " + edition);
    Debugger::log("Kivo Zam Version: " + Text::upper(language), true);
}

}  // namespace

KivoZam::KivoZam(const std::string& mode, const std::string& edition) {
    name = "root";
    // Registered first, so that getInstance already works for whatever the rest of the constructor
    // calls.
    Runtime::current().service<Instance>().root = this;
    Debugger::DEBUG_MODE = Debugger::HIGH;
    setMode(mode);
    setEdition(edition);
    KivoCredentials::logRefusedAddresses();
    const bool android = Text::contains(platform().device->osDescription(), "Linux");
    Constants::PLATFORM_OS = android ? "Android" : "iOS";
    AndroidHelper::init();
    styles::init();
    addAppClipBehaviours();
    on(Event::addedToStage).addOnce(this, &KivoZam::onAddedToStage);
}

// Defined here because the header only declares LaunchController, and unique_ptr needs the
// complete type to delete it.
KivoZam::~KivoZam() = default;

KivoZam& KivoZam::getInstance() {
    KivoZam* root = Runtime::current().service<Instance>().root;
    if (!root) throw std::logic_error("The app has not started");
    return *root;
}

void KivoZam::onAddedToStage() {
    // Connected before the orientation is requested, so a resize caused by the request is not
    // missed.
    stage().resized.addOnce(this, &KivoZam::startLoadings);
    setAspectRatio(Orientation::portrait);
}

void KivoZam::startLoadings() {
    stage().resized.add(this, &KivoZam::relayout);
    relayout();
    Debugger::log("start Portrait splash and network monitor");
    // Connected before init, in case a status arrives during it. Later changes of status do not
    // launch again.
    NetworkController::instance().onStatusChange.addOnce(this, &KivoZam::launch);
    NetworkController::instance().init();
    NetworkInfo_proxy::init();

    splash = add<SplashScreenMultires>();
    RemoteAssetsDownloader::noConnection.add(splash.get(), &SplashScreenMultires::updateSplashScreenNoConnection);
    RemoteAssetsDownloader::restartChecksumSync.add(splash.get(), &SplashScreenMultires::resetSplashScreen);
}

void KivoZam::launch(bool connectionAvailable) {
    Constants::CONNECTION_AVAILABLE = connectionAvailable;
    Constants::STAGE_VIDEO_AVAILABLE = platform().media != nullptr;
    launchController = std::make_unique<LaunchController>();
    launchController->launchCompleted.addOnce(this, &KivoZam::onLaunchComplete);
    launchController->init();
}

void KivoZam::onLaunchComplete() {
    Debugger::log("onLaunchComplete");
    if (splash) std::exchange(splash, nullptr)->dispose();
    mainController = make<MainController>(add<MainView>());
    // Gives listeners that joined while the main view was built their first layout pass.
    relayout();
    Runtime::current().uncaughtError.add(this, [](const std::string& error) {
        Debugger::log("[UNCAUGHT ERROR] " + error, true);
        DBManager::getInstance().storeUncaughtError(error);
    });
    if (Constants::SHOW_STATS) stage().addChild(makeFrameRateMonitor());
    if (Constants::USE_FAKE_FINGER) stage().addChild(makeFakeFinger());
}

void KivoZam::relayout() {
    // The constants come first because listeners such as ActivityBar place themselves by them.
    setDisplayConstants(stage().size(), platform().device->safeAreaInsets(), platform().window->pixelRatio());
    const bool landscape = Constants::ASPECT_RATIO == Orientation::landscape;
    Debugger::log(std::string("setDisplayConstants ar:") + (landscape ? "landscape" : "portrait") +
                  " sw:" + std::to_string(Constants::STAGE_WIDTH) + " sh:" + std::to_string(Constants::STAGE_HEIGHT));
    onRelayout.dispatch();
}

void KivoZam::setAspectRatio(Orientation aspectRatio) {
    Runtime::current().exitFrame.add(this, &KivoZam::sampleRatio);
    platform().window->setOrientation(aspectRatio);
}

void KivoZam::sampleRatio() {
    // The ratio is kept in thousandths: 768 by 1024 gives 750, and 1024 by 768 gives 1333.
    ratioChangeBuffer.push_back(nearest(1000.0 * stage().size().width / stage().size().height));
    if (ratioChangeBuffer.size() < ratioBufferCheckLen) return;
    const auto isLatest = [this](int ratio) { return ratio == ratioChangeBuffer.back(); };
    // Only the last seven samples are compared. If three samples of 750 are followed by 1333s, the
    // tenth sample settles it.
    if (!std::all_of(ratioChangeBuffer.end() - (ratioBufferCheckLen - 1), ratioChangeBuffer.end(), isLatest)) return;

    // Sampling stops and the buffer is emptied before the signal, so a listener that asks for
    // another orientation starts a new count.
    Runtime::current().exitFrame.remove(this, &KivoZam::sampleRatio);
    ratioChangeBuffer.clear();
    onChangeAspectRatioDone.dispatch();
    relayout();
}

}  // namespace kz
