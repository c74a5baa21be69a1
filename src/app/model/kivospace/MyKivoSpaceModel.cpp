/*
 * Runs a visit from the constructor, which settles the gauges and asks the first word, to dispose,
 * which posts the visit's recognition log and notes its end. Purchases go from a price check to
 * the pet and then out as signals. A recording arrives in heard and is judged by the verification
 * service or by the local validator; both paths end in accept or reject. Neither of those draws
 * the next word, so the owner has to call changeWord.
 */
#include "app/model/kivospace/MyKivoSpaceModel.h"

#include "app/model/ActivityContent.h"
#include "app/model/account/AccountManager.h"
#include "app/model/analytics/AnalyticsManager.h"
#include "app/model/api/APIManager.h"
#include "app/model/constants/Constants.h"
#include "app/model/kivospace/StoreConstants.h"
#include "app/model/languages/TranslationManager.h"
#include "app/utils/AndrosphinxValidator.h"
#include "app/utils/Debugger.h"
#include "app/utils/global.h"
#include "runtime/core/Text.h"

namespace kz {
namespace {

// Added to a verification score: talking to the pet is play, and should rarely fail.
constexpr double leniency = 30;

}  // namespace

// The members are set in the order of their declaration: pet refers into profile, which keeps the
// account alive for the visit, and currentStage reads pet. The exchange sets aside the log of an
// earlier game and leaves an empty one for this visit.
MyKivoSpaceModel::MyKivoSpaceModel(Ears ears)
    : ears(std::move(ears)),
      profile(AccountManager::currentAccountSelected),
      pet(profile->myKivoData),
      currentStage(pet.getStage()),
      themeWordLeft(ActivityContent::getThemeVocabularyList(AccountManager::currentMyKivoThemeSelected)),
      activityLog(SRResultErrorMatrix::exchangeWrongRecognitionMatrix({})) {
    logGauges("before");
    // With the profile open this takes nothing off; it restarts the absence clock and saves.
    pet.updateGaugeLevel(false);
    logGauges("after");
    changeWord();
    // A visit counts as a game of its own for the verification service.
    APIManager::getInstance().askVerifierAgain();
}

void MyKivoSpaceModel::logGauges(const std::string& when) const {
    Debugger::log("Gauges level " + when + " update, hunger: " + Text::fromNumber(pet.hunger) +
                  "% social: " + Text::fromNumber(pet.social) + "%");
}

void MyKivoSpaceModel::buyItem(const std::string& itemName) {
    using namespace StoreConstants;
    // Throws std::out_of_range for an item without a price.
    const int price = PRICE_BY_ITEM.at(itemName);
    const bool isPotion = getType(itemName) == ItemType::potion;
    // The price may use up the balance: 20 chilis buy an item for 20 and leave 0.
    if (price > pet.chiliCounter) return;
    if (!isPotion && itemName == lastFoodGiven) return onKivoRefuseFood.dispatch();

    pet.buyItem(price);
    // Potions are remembered as well, so the same food is welcome again after a potion.
    lastFoodGiven = itemName;
    if (isPotion) {
        pet.givePotion(itemName, price);
        AnalyticsManager::logEvent("MyKivo: Potion bought", {{"potion", itemName}});
    } else {
        pet.increaseHungerLevel(price);
        AnalyticsManager::logEvent("MyKivo: Edible bought", {{"edible", itemName}});
    }
    edibleBought.dispatch(itemName);

    // The purchase raised the XP by its price. At 150 XP an item for 10 reaches 160, and the egg
    // becomes a baby.
    if (pet.getStage() == currentStage) return;
    pet.addNewEvolutionTime(DataFormat::currentTimestamp());
    // Updated before the signal, so that a listener that buys again does not announce the same
    // stage twice.
    currentStage = pet.getStage();
    onKivoReachedEvolutionPoint.dispatch();
}

void MyKivoSpaceModel::changeWord() {
    currentWord = themeWordLeft.draw();
    ears.listenFor(currentWord);
}

void MyKivoSpaceModel::heard(const std::vector<std::string>& results) {
    // The word is a key with underscores, while speech has spaces: a translation "ice_cream" is
    // expected as "ICE CREAM".
    const std::string expected =
        Text::replaceAll(Text::upper(TranslationManager::getTranslation(currentWord)), "_", " ");
    // The service judges the recording itself, so the engine's hypotheses are not used on this
    // path.
    if (Constants::USE_SOAPBOX) return verifyRecording(expected);
    AndrosphinxValidator::validateSRResult(
        expected, results, [this] { accept(); }, [this] { reject(); });
}

void MyKivoSpaceModel::verifyRecording(const std::string& expected) {
    APIManager& api = APIManager::getInstance();
    // Subscribed before the request goes out, so that the answer cannot come too early, and only
    // for one answer.
    api.soapboxResultReceived.addOnce(this, [this](const std::optional<SoapboxResult>& verdict) {
        // No verdict, as opposed to a low score, also counts as a wrong word.
        if (!verdict) return reject();
        const double score = verdict->hypothesis_score + leniency;
        const int threshold = global::getCurrentSelectedAccountSoapboxThreshold();
        // The threshold must be exceeded: with a threshold of 70, a raw score of 40 becomes 70 and
        // fails, and 41 passes.
        const bool isRight = score > threshold;
        Debugger::log("Kivospace : Final Soapbox score is " + Text::fromNumber(score) + " account threshold is :" +
                      std::to_string(threshold) + " success:" + (isRight ? "true" : "false"));
        isRight ? accept() : reject();
    });
    api.sendRecoToSoapbox(expected);
}

void MyKivoSpaceModel::accept() {
    AnalyticsManager::logEvent("My Kivo: SR good result");
    // Comes before the signal, so that listeners already find the raised gauge.
    pet.increaseSocialLevel(MyKivoConstants::SOCIAL_POINT_BY_WORD);
    onWordSRRight.dispatch();
    ears.accepted();
}

void MyKivoSpaceModel::reject() {
    AnalyticsManager::logEvent("My Kivo: SR wrong result");
    onWordSRWrong.dispatch();
    ears.rejected();
}

void MyKivoSpaceModel::dispose() {
    close();
    // Must come before the exchange below, or the earlier game's log would be posted as the pet's.
    // That log is moved out, so dispose is meant to run once.
    SRResultErrorMatrix::syncWrongRecognitionMatrix("kivo");
    SRResultErrorMatrix::exchangeWrongRecognitionMatrix(std::move(activityLog));
    pet.updateLastVisit();
}

}  // namespace kz
