/*
 * Keeps the pet's gauges, XP, chilis and potion, and works out its mood, stage and sleep from
 * them. Gauges are not lowered by a timer: the stored values hold for lastGaugeUpdateTime, and
 * levelOf derives the loss when asked. Gauge changes go through setGauges, which limits them and
 * restarts that clock, so an absence has to be folded in with updateGaugeLevel before any other
 * gauge change.
 */
#include "app/model/kivospace/MyKivoData.h"

#include <algorithm>
#include <cmath>

#include "app/model/DBManager.h"
#include "app/model/account/AccountManager.h"

namespace kz {
namespace {

using namespace MyKivoConstants;

void save() {
    DBManager::getInstance().flushToLocalDB();
}

// Saves, as the pet's other changes do.
void noteInSessionSummary(int price, bool isPotion = false) {
    // Purchases and spoken words belong to the open profile's session; with no profile open there
    // is only the pet to save.
    if (!AccountManager::currentAccountSelected) return save();
    AccountManager::currentAccountSelected->updateCurrentMyKivoSessionSummary(price, isPotion);
}

// Both times become Seconds before the subtraction, so the difference cannot overflow an int.
Seconds since(int timestamp) {
    return Seconds(DataFormat::currentTimestamp()) - Seconds(timestamp);
}

}  // namespace

double MyKivoData::levelOf(double gauge, bool afterInactivity) const {
    const auto& current = AccountManager::currentAccountSelected;
    // Compares addresses: the child is here only if this very pet belongs to the selected profile.
    const bool childIsHere = current && &current->myKivoData == this && !afterInactivity;
    const double days = since(lastGaugeUpdateTime) / 24h;
    // After two days 80 becomes 80 × e^(-0.7), about 39.7. If the device's clock was set back,
    // days is negative and the formula would raise the gauge, so it stays as it is.
    return childIsHere || days <= 0 ? gauge : gauge * std::exp(SLOPE * days);
}

double MyKivoData::getHungerGaugeLevel(bool afterInactivity) const {
    return levelOf(hunger, afterInactivity);
}

double MyKivoData::getSocialGaugeLevel(bool afterInactivity) const {
    return levelOf(social, afterInactivity);
}

void MyKivoData::setGauges(double newHunger, double newSocial) {
    hunger = std::clamp(newHunger, 0.0, fullGauge);
    social = std::clamp(newSocial, 0.0, fullGauge);
    lastGaugeUpdateTime = DataFormat::currentTimestamp();
}

void MyKivoData::updateGaugeLevel(bool updateInactivity) {
    // Both levels are worked out before setGauges moves the clock. Storing one first would wipe
    // out the absence for the other.
    setGauges(getHungerGaugeLevel(updateInactivity), getSocialGaugeLevel(updateInactivity));
    save();
}

std::string MyKivoData::getMood(bool updateInactivity) {
    updateGaugeLevel(updateInactivity);
    return std::min(hunger, social) < SADNESS_THRESHOLD ? MOOD_SAD : MOOD_NORMAL;
}

void MyKivoData::updateGaugesAfterActivity(int chiliScore) {
    chiliCounter = toInt(chiliCounter + static_cast<double>(chiliScore));
    // Starts from the stored gauges, not from levelOf, and restarts the clock.
    setGauges(hunger - ACTIVITY_GAUGE_LOSS, social - ACTIVITY_GAUGE_LOSS);
    save();
}

// Does not check the balance; MyKivoSpaceModel::buyItem does that first. The price also counts as
// XP, and increaseXP saves both.
void MyKivoData::buyItem(int price) {
    chiliCounter = toInt(chiliCounter - static_cast<double>(price));
    increaseXP(price);
}

void MyKivoData::increaseHungerLevel(int price) {
    setGauges(hunger + price, social);
    noteInSessionSummary(price);
}

void MyKivoData::increaseSocialLevel(int points) {
    setGauges(hunger, social + points);
    noteInSessionSummary(0);
}

void MyKivoData::givePotion(std::string potionName, int price) {
    potionInEffect = true;
    lastPotionInEffect = std::move(potionName);
    // The timer starts before the summary is noted, because that step saves.
    resetPotionTimer();
    noteInSessionSummary(price, true);
}

void MyKivoData::resetPotionTimer() {
    lastPotionStartTime = DataFormat::currentTimestamp();
}

std::string MyKivoData::getLastPotion() const {
    return potionInEffect ? lastPotionInEffect : NO_POTION;
}

bool MyKivoData::isSleeping() const {
    // An egg, or a pet that has not been fed yet, does not sleep.
    return xp > 0 && since(lastVisit) > SLEEP_DELAY;
}

void MyKivoData::updateLastVisit() {
    lastVisit = DataFormat::currentTimestamp();
    save();
}

std::size_t MyKivoData::getStageIndex() const {
    // Counts the limits reached: 1000 XP meets 160 and 1000, which gives 2, the teen.
    return std::ranges::count_if(XP_NEEDED_BY_EVOLUTION_STAGE, [this](int needed) { return xp >= needed; });
}

void MyKivoData::increaseXP(int xpIncrease) {
    xp = toInt(xp + static_cast<double>(xpIncrease));
    save();
}

void MyKivoData::addNewEvolutionTime(int timestamp) {
    const std::size_t stage = getStageIndex();
    // Only ever grows the list; a stage without a noted time holds 0.
    evolutionTime.resize(std::max(evolutionTime.size(), stage + 1));
    evolutionTime[stage] = timestamp;
    save();
}

void MyKivoData::debugEvolve() {
    // Lifts the XP exactly to the next limit; an adult has none left and stays as it is.
    if (getStageIndex() < XP_NEEDED_BY_EVOLUTION_STAGE.size()) xp = XP_NEEDED_BY_EVOLUTION_STAGE[getStageIndex()];
}

void MyKivoData::pretendAbsence(std::chrono::seconds absence) {
    // Moves the clock back and then forces the loss, although the profile is open: one hour takes
    // 80 to about 78.8.
    lastGaugeUpdateTime = DataFormat::currentTimestamp() - static_cast<int>(absence.count());
    updateGaugeLevel(true);
}

}  // namespace kz
