#pragma once

#include <deque>

#include "app/view/ADisposableView.h"
#include "runtime/display/MovieClip.h"

namespace kz {

// Plays the words of the selected theme as a show that runs by itself: a title card, a card per word with its picture,
// spelling and voice, and an end card that offers a replay. The theme's word-book library must be loaded.
class FlashCardView : public ADisposableView {
public:
    FlashCardView();

    // When the view is torn down.
    Signal<> backSignal;

private:
    void slideIn();
    void startMusic();
    void playFromTitle();
    void showTitle(Seconds delay, std::function<void()> shown);
    void showNextWord();
    void showWord(const std::string& key);
    void turnToAnotherBackground();
    void offerReplay();
    void emptyCard();
    void slideOut();
    void onDispose() override;

    std::string theme;
    std::deque<std::string> vocabularyWordLeft;
    Ref<MovieClip> card, closeButton, replayButton;
    Ref<Sprite> pictureLayer, textLayer;
    // Owns the steps of the show, which end as soon as the card starts to leave.
    Owner show;
};

}  // namespace kz
