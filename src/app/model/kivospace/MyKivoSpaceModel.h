#pragma once

#include "app/activities/mechanics/DrawPool.h"
#include "app/controller/KivoSREngineManager.h"
#include "app/model/SRResultErrorMatrix.h"
#include "app/model/dataschemes/AccountData.h"

namespace kz {

// The rules of one visit to the pet: what a purchase costs and does, which word is asked, and whether it was said.
class MyKivoSpaceModel : public Object {
public:
    // Needs an open profile and the pet's theme, whose word book is on its way.
    MyKivoSpaceModel();

    // Does nothing when the chilis do not cover the price.
    void buyItem(const std::string& itemName);
    void changeWord();
    void dispose();

    // The same food or drink as the one before; nothing has been charged.
    Signal<> onKivoRefuseFood;
    Signal<std::string> edibleBought;
    // Right after the `edibleBought` that caused it.
    Signal<> onKivoReachedEvolutionPoint;
    Signal<> onWordSRRight;
    Signal<> onWordSRWrong;

private:
    void logGauges(const std::string& when) const;
    void onResultReceived(const Hypotheses& results);
    void verifyRecording(const std::string& expected);
    void accept();
    void reject();

    const Ref<AccountData> profile;
    MyKivoData& pet;
    std::string currentStage;
    std::string lastFoodGiven;
    std::string currentWord;
    DrawPool<> themeWordLeft;
    // A speaking game on its score screen has not posted its log yet; it gets it back after the visit.
    SRResultErrorMatrix::Log activityLog;
};

}  // namespace kz
