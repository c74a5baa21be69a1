#pragma once

#include "runtime/display/Sprite.h"

namespace kz {

class KivoPet;
class SoundToolView;

// The word game on the screen: the speech button, and the sign on which the pet holds up the word to say.
class KivoWordGame : public Object {
public:
    // Fades the speech button in, in `layer`. The word book of the pet's theme must be loaded.
    KivoWordGame(KivoPet& pet, Sprite& layer, Seconds fadeIn);

    void setEnabled(bool enabled);
    void showAnswer(bool isRight);

    Signal<> wordAsked;

private:
    void holdSign(const char* animation, const char* next = "");
    void onSignAppeared();

    KivoPet& pet;
    const Ref<SoundToolView> soundTool;
};

}  // namespace kz
