#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/model/SRResultErrorMatrix.h"
#include "app/model/dataschemes/AccountData.h"
#include "runtime/core/DrawPool.h"
#include "runtime/core/Signal.h"

namespace kz {

// The rules of one visit to the pet: what a purchase costs and does, which word is asked, and whether it was said.
class MyKivoSpaceModel : public Object {
public:
    // What the visit needs of the speech engine, lent by the controller so that these rules stay apart from it.
    struct Ears {
        std::function<void(const std::string& word)> listenFor;
        // The engine shows the verdict on the speech button.
        std::function<void()> accepted;
        std::function<void()> rejected;
    };

    // Needs an open profile and the pet's theme, whose word book is on its way.
    explicit MyKivoSpaceModel(Ears ears);

    // Does nothing when the chilis do not cover the price.
    void buyItem(const std::string& itemName);
    void changeWord();
    void dispose();
    // The engine's hypotheses for the last recording, best first.
    void heard(const std::vector<std::string>& results);

    // The same food or drink as the one before; nothing has been charged.
    Signal<> onKivoRefuseFood;
    Signal<std::string> edibleBought;
    // Right after the `edibleBought` that caused it.
    Signal<> onKivoReachedEvolutionPoint;
    Signal<> onWordSRRight;
    Signal<> onWordSRWrong;

private:
    void logGauges(const std::string& when) const;
    void verifyRecording(const std::string& expected);
    void accept();
    void reject();

    const Ears ears;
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
