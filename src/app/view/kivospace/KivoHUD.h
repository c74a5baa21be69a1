#pragma once

#include "app/model/kivospace/MyKivoData.h"
#include "runtime/display/MovieClip.h"

namespace kz {

class KivoSounds;

// The pet area's top edge: the chili counter, the hunger, social and potion gauges, and the quit button.
class KivoHUD : public Object {
public:
    // The counter and the pet's two gauges stay hidden until `fadeIn`.
    KivoHUD(MyKivoData& data, KivoSounds& sounds);

    void fadeIn(Seconds duration);
    // The open shop pushes everything but the quit button to the right by `shift`.
    void layOut(double shift);

    void updateMoneyCount();
    void updateHungerGauge(bool withAnimation = false);
    void updateSocialGauge(bool withAnimation = false);

    // Counts down what is left of the potion's time, and then ends the potion.
    void handlePotion();
    // Keeps the running countdown from ending a potion that has just been bought.
    void holdPotion();

    const Ref<MovieClip> clip;
    Signal<> gaugeChanged;

private:
    void updateGauge(MovieClip& gauge, int value, bool withAnimation);
    void endPotion();

    MyKivoData& data;
    KivoSounds& sounds;
    MovieClip& moneyCounter;
    MovieClip& hungerGauge;
    MovieClip& socialGauge;
    MovieClip& potionGauge;
};

}  // namespace kz
