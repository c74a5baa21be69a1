#pragma once

#include <string>
#include <vector>

#include "app/model/kivospace/MyKivoConstants.h"
#include "app/utils/DataFormat.h"

namespace kz {

// A profile's pet. The public fields are stored, and every operation that changes them saves. Times are Unix seconds.
class MyKivoData {
public:
    static constexpr double fullGauge = 100;

    // -1 in the egg; after that, the chilis ever spent on the pet.
    int xp = -1;
    // Both gauges run from 0 to 100, and 100 is good: fed, and not lonely.
    double hunger = 80;
    double social = 80;
    int lastGaugeUpdateTime = DataFormat::currentTimestamp();
    int chiliCounter = 50;
    // When the pet area was last closed; 0 for never.
    int lastVisit = 0;
    // When each stage was reached.
    std::vector<int> evolutionTime;

    // The gauges after the child's absence. Time with the profile open is no absence, unless the caller says so.
    [[nodiscard]] double getHungerGaugeLevel(bool afterInactivity = false) const;
    [[nodiscard]] double getSocialGaugeLevel(bool afterInactivity = false) const;
    // Stores those two levels and counts absence from now.
    void updateGaugeLevel(bool updateInactivity);
    // "sad" or "normal", after updateGaugeLevel.
    std::string getMood(bool updateInactivity = false);

    void updateGaugesAfterActivity(int chiliScore);
    void buyItem(int price);
    void increaseHungerLevel(int price);
    void increaseSocialLevel(int points);

    // A potion lasts until endPotion or the end of the run.
    void givePotion(std::string potionName, int price);
    void resetPotionTimer();
    void endPotion() { potionInEffect = false; }
    [[nodiscard]] bool hasActivePotion() const { return potionInEffect; }
    [[nodiscard]] std::string getLastPotion() const;
    [[nodiscard]] int getLastPotionStartTime() const { return lastPotionStartTime; }

    [[nodiscard]] bool isSleeping() const;
    void updateLastVisit();

    // The place in MyKivoConstants::STAGES.
    [[nodiscard]] std::size_t getStageIndex() const;
    [[nodiscard]] std::string getStage() const { return MyKivoConstants::STAGES[getStageIndex()]; }
    void increaseXP(int xpIncrease);
    // Notes when the present stage was reached.
    void addNewEvolutionTime(int timestamp);

    // The shortcuts behind the pet area's buttons in debug builds.
    void debug1Game() { updateGaugesAfterActivity(9); }
    void debugOneHour() { pretendAbsence(1h); }
    void debugSixHour() { pretendAbsence(6h); }
    void debugOneDay() { pretendAbsence(24h); }
    void debugEvolve();

private:
    [[nodiscard]] double levelOf(double gauge, bool afterInactivity) const;
    void setGauges(double newHunger, double newSocial);
    void pretendAbsence(std::chrono::seconds absence);

    int lastPotionStartTime = 0;
    std::string lastPotionInEffect;
    bool potionInEffect = false;
};

}  // namespace kz
