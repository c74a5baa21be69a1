/*
 * Prepares speech recognition by asking the platform's engine for a language model and waiting for
 * its loop to start. The timer and the engine listeners belong to this object, so one cancelAll
 * ends the whole wait, whether by success, failure or a newer request.
 */
#include "app/controller/SpeechLoop.h"

#include "app/extensions/AndroSphinx.h"
#include "app/extensions/KivoSREngineANE.h"
#include "app/model/constants/Constants.h"
#include "catalogue/Language.h"
#include "runtime/core/Text.h"

namespace kz {
namespace {

constexpr Seconds longestWaitForEngine = 20s;

std::string acousticModelName() {
    const Language language = languageOf(Constants::APP_ID);
    if (Constants::isAndroid()) return std::string(languageCode(language));
    return "AcousticModel" + Text::capitalized(editionName(language));
}

}  // namespace

SpeechEngine& SpeechLoop::engine() {
    if (Constants::isAndroid()) return AndroSphinx::getInstance();
    return KivoSREngineANE::getInstance();
}

void SpeechLoop::request(const std::string& newTheme, int newLevel) {
    theme = newTheme;
    level = newLevel;

    cancelAll();
    const auto fail = [this](const std::string& reason) {
        // Cancelling comes before the signal, so a listener may call request again without losing
        // the new wait.
        cancelAll();
        failed.dispatch(reason);
    };
    after(longestWaitForEngine, [fail] { fail("The speech engine does not answer"); });
    engine().on(SREngineEvent::ERROR).add(this, fail);
    engine().on(SREngineEvent::SR_LOOP_INITIATED).add(this, [this] {
        cancelAll();
        started.dispatch();
    });
    // Off Android the loop has to be started by hand once the model is ready.
    if (!Constants::isAndroid()) {
        engine().on(SREngineEvent::LM_GENERATED).addOnce(this, [] {
            KivoSREngineANE::getInstance().startSpeechRecognitionLoop();
        });
    }
    // Comes last, so that every listener is in place before the engine can report.
    engine().generateLanguageModel(theme, acousticModelName(), std::to_string(level));
}

}  // namespace kz
