#pragma once

#include "app/model/kivospace/MyKivoData.h"
#include "runtime/core/Timer.h"
#include "runtime/display/MovieClip.h"

namespace kz {

class KivoSounds;

// The pet on the screen. Every animation starts here, and here it is decided what follows when one ends.
class KivoPet : public Object {
public:
    // It stands idle.
    KivoPet(MyKivoData& data, std::string petName, KivoSounds& sounds);

    // `next` replaces any follow-up that was waiting. A growth that is due takes the place of "idle".
    void changeAnimation(std::string animation, std::string next = "");
    [[nodiscard]] bool shows(std::string_view animation) const { return currentAnimation == animation; }
    [[nodiscard]] bool isKivoAvailable() const { return shows(MyKivoConstants::ANIMATION_IDLE); }
    // The clip of the current animation; it goes, with its listeners, at the next change.
    [[nodiscard]] MovieClip& anim() const { return clip->child("anim"); }

    void drink(const std::string& item);
    void drinkPotion(const std::string& potion);
    void evolveKivo();
    // From `evolveKivo` until the pet has its new size.
    [[nodiscard]] bool isWaitingForEvolution() const { return waitingForEvolution; }
    // Dresses the pet again, as its gauges may have changed its mood.
    void handleMood();

    const Ref<MovieClip> clip;
    // What is shown when the current animation completes; empty for nothing in particular.
    std::string nextAnimation;

    Signal<> animationChanged;
    // With the animation, before its follow-up starts.
    Signal<std::string> animationCompleted;
    // The potion's time starts now.
    Signal<> potionTookEffect;

private:
    void dress();
    void takeNewSize();
    void onComplete(const Event& event);
    void chooseFollowUp();
    [[nodiscard]] std::string reactionToMeal() const;
    [[nodiscard]] bool isFulfilled() const;
    void startPotion();

    MyKivoData& data;
    KivoSounds& sounds;
    const std::string currentKivo;
    std::string currentAnimation;
    // The place in MyKivoConstants::STAGES that the pet is dressed for, which lags behind until a growth is shown.
    std::size_t currentStage;
    bool waitingForEvolution = false;
    bool waitingEvolutionForPotion = false;
    // A potion whose drinking is cut short starts all the same, this long after it was bought.
    Timer potionAnimationCompleteTimer{6s, 1};
};

}  // namespace kz
