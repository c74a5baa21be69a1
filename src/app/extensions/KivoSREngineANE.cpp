/*
 * Puts the shared speech engine to work where the operating system's description lacks "Linux",
 * and elsewhere answers with fixed events and values or just logs the call. Model requests and
 * turns go to the base class, whose reports come back through onStatus. There each status code
 * becomes an event for the listeners registered with on().
 */
#include "app/extensions/KivoSREngineANE.h"

#include <cmath>

#include "app/model/constants/Constants.h"
#include "app/utils/Debugger.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Text.h"

namespace kz {
namespace {

using namespace SREngineEvent;

// Status codes of this class alone; onStatus translates them into the event types that listeners
// know.
constexpr const char* loopStartedStatus = "SR_INITIATED";
constexpr const char* permissionStatus = "MIC_PERMISSION_CHECK";

constexpr double silenceDecibels = -113;
constexpr double loudestDecibels = -50;
constexpr int levelWhereUnsupported = 20;

bool canDo(const std::string& operation) {
    if (KivoSREngineANE::isSupported()) return true;
    Debugger::log("[KivoSREngineANE] " + operation + ": KivoSREngineANE is not supported on this platform");
    return false;
}

std::string languageOf(const std::string& acousticModelName) {
    // Any name but the Spanish and French ones gives "en".
    if (acousticModelName == "AcousticModelSpanish") return "es";
    return acousticModelName == "AcousticModelFrench" ? "fr" : "en";
}

}  // namespace

KivoSREngineANE& KivoSREngineANE::getInstance() {
    // The constructor is protected, so the runtime is given a derived type that it can create.
    struct Instance : KivoSREngineANE {};
    return Runtime::current().service<Instance>();
}

bool KivoSREngineANE::isSupported() {
    return !Text::contains(platform().device->osDescription(), "Linux");
}

// The recogniser needs nothing until it gets its first model.
void KivoSREngineANE::initSREngine() {
    canDo("initSREngine");
}

void KivoSREngineANE::generateLanguageModel(const std::string& theme, const std::string& acousticModelName,
                                            const std::string& level) {
    // Dispatched before the call returns, so a listener has to be registered beforehand. The level
    // is not parsed in this case.
    if (!isSupported()) return on(LM_GENERATED).dispatch("");
    const Files& files = *platform().files;
    // The level must start with a number: std::stoi throws otherwise, outside the try block of
    // loadModel.
    auto model =
        SpeechModel::shipped(files.folder(Folder::application), languageOf(acousticModelName), theme, std::stoi(level));
    model.workFolder = files.folder(Folder::cache);
    loadModel(model);
}

void KivoSREngineANE::startSpeechRecognitionLoop() {
    if (!isSupported()) return on(SR_LOOP_INITIATED).dispatch("");
    reportLater(loopStartedStatus);
}

void KivoSREngineANE::stopSpeechRecognitionLoop() {
    if (canDo("stopSpeechRecognitionLoop")) cancelListening();
}

void KivoSREngineANE::startListening() {
    if (canDo("startListening")) beginTurn();
}

void KivoSREngineANE::stopListening() {
    if (canDo("stopListening")) cancelListening();
}

int KivoSREngineANE::getMicLevel() const {
    if (!isSupported()) return levelWhereUnsupported;
    // Level 0 gives -113, 100 gives -50, and 20 gives -100.4, rounded to -100.
    return nearest(std::lerp(silenceDecibels, loudestDecibels, inputLevel / 100));
}

std::string KivoSREngineANE::getInterfaceOrientation() const {
    // The stage is never turned upside down.
    return isSupported() ? "UIInterfaceOrientationLandscapeRight" : "UIInterfaceOrientationLandscapeLeft";
}

void KivoSREngineANE::checkMicrophonePermission() {
    if (!isSupported()) return on(MICROPHONE_PERMISSION_STATUS).dispatch("true");
    const Device::AuthorisationAnswer report = guard([this](Authorisation status) {
        reportLater(permissionStatus, status == Authorisation::authorised ? "true" : "false");
    });
    Device& device = *platform().device;
    const Authorisation status = device.recordPermission();
    // Only an undecided permission leads to a question. If the request returns false, the
    // undecided status itself is reported, which comes out as "false".
    if (status != Authorisation::notDetermined || !device.requestRecordPermission(report)) report(status);
}

void KivoSREngineANE::showNativeRateAppPopUp() {
    if (canDo("showNativeRateAppPopUp")) platform().device->showStorePage(Constants::APP_ID);
}

void KivoSREngineANE::onStatus(const std::string& code, const std::string& level) {
    if (code == loopStartedStatus) {
        on(SR_LOOP_INITIATED).dispatch(level);
    } else if (code == permissionStatus) {
        on(MICROPHONE_PERMISSION_STATUS).dispatch(level);
    } else {
        // The base class's codes, such as RESULT, are event types already.
        on(code).dispatch(level);
    }
}

}  // namespace kz
