#pragma once

#include "app/view/interfaces/SpeechButton.h"
#include "runtime/display/MovieClip.h"

namespace kz {

// The push-to-talk button: idle, the model voice, listening with a level meter, analysing, then good or wrong.
// KivoSREngineManager hands it out and drives it.
class SoundToolView : public SpeechButton {
public:
    static constexpr int trainingLevel = -1;

    SoundToolView();

    // Level 1 always plays the model voice first, level 2 never, level 3 until the third good answer.
    void setMode(int level);

    void showPushToTalkMode() override;
    void showAnalyzingMode() override;
    void showGoodResult() override;
    void showWrongResult(bool useTryAgain = true) override;
    void doStartListening();

    // Greys the button out, as soon as it is idle.
    void inactivate();
    void activate();
    // Greyed out, or to be as soon as it is idle.
    [[nodiscard]] bool inactive() const { return inactivationPending || (!usable && state().starts_with("inactive")); }
    // Leaves the display, and gives the current word back to whoever had it before.
    void dispose() override;
    // The microphone, under its speaker.
    [[nodiscard]] Rect pressedBounds() const override;

    [[nodiscard]] bool takesTaps() const { return usable; }
    [[nodiscard]] std::string state() const { return ui->currentLabel(); }

    bool trainingMode = false;
    // Set by the pet area: level 1 whatever is asked, and a place at the right edge.
    bool autoPositioningBlocked = false;

    // On every way out of listening.
    Signal<> stopListening;
    Signal<> startRepeating;

private:
    void arrive();
    void leave();
    void place();
    void onTap();
    void playModelVoice();
    void limitListening();
    void cheat(const std::string& verdict);
    void showResult(const char* label);
    void show(const char* label);

    Ref<MovieClip> ui, wave, equalizer;
    // What the present state waits for; it ends with that state.
    Owner waits;
    Owner onDisplay;
    std::string wordAtCreation, lastTryAgainWord;
    bool repeatMode = false;
    int repeatLimit = -1;
    int goodResults = 0;
    bool usable = false;
    bool inactivationPending = false;
    // Greyed out until brought back: a new word leaves it so.
    bool greyed = false;
};

}  // namespace kz
