/*
 * A catching game whose course is left to the shared catching classes: here are only its rules and
 * how the gardener looks and sounds on a good or a bad catch.
 */
#pragma once

#include "app/activities/mechanics/CatchingGame.h"
#include "app/sound/SoundManager.h"

namespace kz {

inline constexpr CatchingRules fruitsCatching{
    .things = "fruits",
    .decoy = "rotten",
    .decoyKinds = 6,
    .catcher = "rim",
    .mouthAt = {144, 422},
    .keptClear = {"cauldron"},
};

// A gardener catches fruit in her cauldron of jam.
class FruitsCompView : public CatchingView {
public:
    FruitsCompView() : CatchingView(fruitsCatching) { startSounds(0.5, {"fruitCauldronSound", "splashSound"}); }

private:
    void celebrate(const std::string& fruit) override {
        if (level == 1) sayWord(fruit);
        react("arm", "fruitCauldronSound");
    }
    void regret() override {
        hideMouth(650ms);
        react("splash", "splashSound");
    }
    // Stopping the sound first lets two quick catches restart it instead of overlapping. The
    // part's animation likewise jumps back to frame 2, even in mid-play.
    void react(const char* part, const char* sound) {
        SoundManager::stopPlaying(sound);
        SoundManager::play(sound);
        character->child(part).gotoAndPlay(2);
    }
};

class FruitsCompController : public CatchingController {
public:
    FruitsCompController() : CatchingController(make<FruitsCompView>()) {}
};

using FruitsCompModel = CatchingModel;

}  // namespace kz
