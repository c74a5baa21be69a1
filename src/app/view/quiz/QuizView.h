#pragma once

#include <optional>

#include "app/view/interfaces/ChildScreen.h"
#include "app/view/interfaces/StarCountUp.h"
#include "runtime/display/BitmapData.h"

namespace kz {

class PaginationDots;

// A theme's picture quiz: a strip of cards, one for each question, and the score at its end. It judges no answer.
class QuizView : public ChildScreen {
public:
    QuizView();
    ~QuizView() override;

    // Adds the question's card at the end of the strip, where it waits faded.
    void setupQuestion(const std::vector<BitmapData>& pictures, int answer, int index);
    // Slides that card to the middle, in place of the one before.
    void initQuestion(int index);
    void showAnswers(bool isGood, int correctIndex, int userIndex, int index);
    void updateScore(int score);
    void playSoundAnim();
    void stopSoundAnim();
    void showQuizEnd(int score);
    // The instructions' television stands where the heading is, and has a close button of its own beside the quit
    // button: both go while it is shown.
    void showHeading(bool shown);

    Signal<> onQuit, onReplaySound;
    // With the slot of the tapped picture.
    Signal<int> onSetAnswer;

private:
    [[nodiscard]] MovieClip& cardOf(int index) const;
    void askToQuit();
    void onDispose() override;

    Ref<Sprite> questionContainer;
    Ref<PaginationDots> dots;
    // From one card to the next, in clip units.
    int cardStep = 0;
    std::optional<StarCountUp> countUp;
};

}  // namespace kz
