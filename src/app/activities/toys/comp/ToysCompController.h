#pragma once

#include "app/activities/mechanics/CatchingGame.h"

namespace kz {

inline constexpr CatchingRules toysCatching{
    .things = "toy",
    .decoy = "badToy",
    .decoyKinds = 3,
    .catcher = "sack.hitZone",
    .mouthAt = {190, 246},
    .keptClear = {"sack", "body"},
    .fallsBehind = true,
};

// Santa catches toys in a sack, which fills with every good catch and empties on a wrong one.
class ToysCompView : public CatchingView {
public:
    ToysCompView();

private:
    void celebrate(const std::string& toy) override;
    void regret() override;
    void playSanta(const std::string& mood);
    void pullFace(const char* label);

    std::string santaSound;
};

class ToysCompController : public CatchingController {
public:
    ToysCompController() : CatchingController(make<ToysCompView>()) {}
};

using ToysCompModel = CatchingModel;

}  // namespace kz
