/*
 * Runs the turns of a speaking game: a word is drawn and given to the speech engine, and what
 * comes back is judged against the expected text by one of two validators, picked by a constant.
 * Both routes end in accept or reject. A flag raised by the draw and lowered on closing decides
 * whether a result is looked at.
 */
#include "app/activities/speaking/ExpModel.h"

#include "app/controller/KivoSREngineManager.h"
#include "app/model/ActivityContent.h"
#include "app/model/KivoBookState.h"
#include "app/model/SpokenAnswer.h"
#include "app/model/account/AccountManager.h"
#include "app/model/api/APIManager.h"
#include "app/model/constants/Constants.h"
#include "app/model/languages/TranslationManager.h"
#include "app/utils/AndrosphinxValidator.h"
#include "app/utils/Debugger.h"
#include "app/utils/global.h"

namespace kz {

ExpModel::ExpModel() : itemsLeft(ActivityContent::themeWords()) {
    KivoSREngineManager::resultReceived.add(this, &ExpModel::validateSRResult);
    APIManager::getInstance().askVerifierAgain();
}

void ExpModel::setNewItem() {
    resetSkipTimer();
    resetKivoBubbleTimer();
    setCurrentItem(drawItem());
    awaitsAnswer = true;
    // Over a paused game the word book may have a word of its own.
    if (!isPaused()) KivoSREngineManager::setCurrentWord(currentItem());
    newItem.dispatch(currentItem());
}

void ExpModel::closeItem() {
    awaitsAnswer = false;
    stopTimers();
}

void ExpModel::validateSRResult(const std::vector<std::string>& results) {
    // Results that come between turns, during a pause or over the open book are dropped, not
    // counted as wrong.
    if (!awaitsAnswer || isPaused() || KivoBookState::isOpen) return;
    // Only level 3 takes the theme's sentence template into the expected text.
    const std::string pattern =
        level == 3 ? TranslationManager::getSentenceTemplate(AccountManager::currentThemeSelected) : "";
    const std::string expected = SpokenAnswer::expectedText(TranslationManager::getTranslation(currentItem()), pattern);
    if (!Constants::USE_SOAPBOX) {
        return AndrosphinxValidator::validateSRResult(
            expected, results, [this] { accept(); }, [this] { reject(); });
    }
    APIManager& api = APIManager::getInstance();
    api.soapboxResultReceived.addOnce(&waitsForSpeech, [this](const auto& result) { judgeVerification(result); });
    api.sendRecoToSoapbox(expected);
}

void ExpModel::judgeVerification(const std::optional<SoapboxResult>& result) {
    // Not even the device could judge the recording: that is no good answer, and no score to keep.
    if (!result) return reject();
    const int score = SpokenAnswer::score(*result, currentItem(), level);
    const int threshold = global::getCurrentSelectedAccountSoapboxThreshold();
    Debugger::log("ActivityModel : Final Soapbox score is " + std::to_string(score) + " account threshold is :" +
                  std::to_string(threshold) + " success:" + (score > threshold ? "true" : "false"));
    // The score must beat the threshold: against 60, a 60 is rejected and a 61 accepted.
    if (score <= threshold) return reject();
    accept();
    AccountManager::currentAccountSelected->currentActivitySummary->addSoapboxScore(score);
}

void ExpModel::accept() {
    // Closed before anyone is told, so that validateSRResult ignores a further result for this
    // item.
    closeItem();
    KivoSREngineManager::validateResult();
    onGoodAnswer.dispatch();
}

// Nothing is closed here: awaitsAnswer stays true, so the child can try the same item again.
void ExpModel::reject() {
    onWrongAnswer.dispatch();
    KivoSREngineManager::rejectResult();
}

}  // namespace kz
