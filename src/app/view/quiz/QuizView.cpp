/*
 * Builds the picture quiz as a strip of cards in one container, and changes question by moving the
 * container rather than the cards. `setupQuestion` has to run for a question before `initQuestion`
 * or `showAnswers` names its index, because both find the card by its name. A tap on a picture
 * only goes out through `onSetAnswer`; the marks appear when `showAnswers` is called and go again
 * once the next question has slid in. `showQuizEnd` lays the score screen over all this and counts
 * up to the result.
 */
#include "app/view/quiz/QuizView.h"

#include "app/model/constants/Constants.h"
#include "app/model/quiz/QuizQuestion.h"
#include "app/utils/global.h"
#include "app/view/interfaces/AnswerMark.h"
#include "app/view/interfaces/PaginationDots.h"
#include "app/view/interfaces/PetBadge.h"
#include "app/view/popups/QuitPopUp.h"
#include "app/view/quiz/QuizArt.h"
#include "runtime/text/TextField.h"

namespace kz {
namespace {

constexpr Seconds slideTime = 1s;
constexpr double waitingAlpha = 0.5;
constexpr double feedbackScale = 1.5;
constexpr int cardGap = 50;
// In clip units, below the middle of the screen.
constexpr double cardDrop = 60;

MovieClip& stickerOf(const MovieClip& card, int slot) {
    return card.child("sticker" + std::to_string(slot));
}

// Without a right slot, no mark shows.
void showMarks(const MovieClip& card, std::optional<int> rightSlot) {
    // An empty `rightSlot` equals no slot, which puts out the good marks, and the test for a value
    // puts out the bad ones. With 1 as the right slot, slot 1 gets the good mark and the others
    // the bad one.
    for (int slot = 0; slot < QuizQuestion::choices; ++slot) {
        stickerOf(card, slot).child("quizGoodAnswer").visible = slot == rightSlot;
        stickerOf(card, slot).child("quizBadAnswer").visible = rightSlot && slot != rightSlot;
    }
}

}  // namespace

QuizView::QuizView()
    : ChildScreen("VideoQuizUI"),
      questionContainer(ui->add<Sprite>()),
      dots(ui->add<PaginationDots>(QuizQuestion::perQuiz)) {
    ui->name = "VideoQuizUI";
    questionContainer->name = "questionContainer";
    setHeading("Menus.quiz_title", "Menus.quiz_desc");
    QuizArt::pinQuitButton(*ui);
    stopSoundAnim();
    onClick("btnQuit", [this] { askToQuit(); });
    onClick("btnReplayWord", [this] { onReplaySound.dispatch(); });
}

// Defined here because the header only forward-declares `PaginationDots`, which is a complete type
// in this file.
QuizView::~QuizView() = default;

MovieClip& QuizView::cardOf(int index) const {
    return questionContainer->child("q-" + std::to_string(index));
}

// The card is named after `index` but placed by the number of cards in the strip, so questions
// must be added in order from 0, without gaps. `pictures` needs one entry for each choice, or `at`
// throws.
void QuizView::setupQuestion(const std::vector<BitmapData>& pictures, int answer, int index) {
    const auto card = global::getMCInterface("QuizStickersContainer");
    card->name = "q-" + std::to_string(index);
    card->setTouchEnabled(false);
    card->alpha = waitingAlpha;
    showMarks(*card, std::nullopt);
    for (int slot = 0; slot < QuizQuestion::choices; ++slot) {
        const MovieClip& sticker = stickerOf(*card, slot);
        const auto holder = sticker.child("stickerContainer").add<Sprite>();
        holder->name = "answer-" + std::to_string(slot) + (slot == answer ? "-true" : "-false");
        holder->handCursor = true;
        holder->addChild(QuizArt::pictureOver(sticker.child("quizBadAnswer").bounds(), pictures.at(slot)));
        stickerOf(*card, slot).on(Event::click).add(this, [this, slot] { onSetAnswer.dispatch(slot); });
    }
    questionContainer->addChild(card);
    cardStep = toInt(card->width() + ResolutionTools::posX(cardGap));
    ResolutionTools::center(card);
    // The card is already in the container, so the first one counts as 1. With a step of 400, card
    // 0 stands 400 from the middle and card 1 stands 800; `initQuestion` makes up for it by moving
    // the container to -400 and -800.
    card->x += cardStep * questionContainer->numChildren();
    card->y += cardDrop;
}

void QuizView::initQuestion(int index) {
    dots->mark(index);
    cardOf(index).setTouchEnabled(true);
    tween(cardOf(index), slideTime).alpha(1);
    tween(questionContainer, slideTime).x(-cardStep * (index + 1));
    if (index == 0) return;
    MovieClip& answered = cardOf(index - 1);
    answered.setTouchEnabled(false);
    // The marks are cleared only when the fade ends, so that the answer can still be seen while
    // its card moves away.
    tween(answered, slideTime).alpha(waitingAlpha).then([&answered] { showMarks(answered, std::nullopt); });
}

void QuizView::showAnswers(bool isGood, int correctIndex, int userIndex, int index) {
    MovieClip& card = cardOf(index);
    // Every slot is marked, not just the tapped one; the floating clip, placed at the tapped
    // sticker's top right corner, shows which one was chosen.
    showMarks(card, correctIndex);
    const auto feedback = global::getMCInterface(isGood ? "GoodAnswerUI" : "WrongAnswerUI");
    feedback->setScale(feedbackScale);
    const Rect tapped = stickerOf(card, userIndex).bounds();
    floatAnswerMark(card, feedback, {tapped.right(), tapped.y});
}

void QuizView::showHeading(bool shown) {
    for (const char* field : {"title", "desc"}) ui->textField(field).visible = shown;
    ui->child("btnQuit").visible = shown;
}

void QuizView::updateScore(int score) {
    ui->textField("score").setText(std::to_string(score));
}

void QuizView::playSoundAnim() {
    ui->child("soundAnim").gotoAndPlay("sounding");
}

void QuizView::stopSoundAnim() {
    ui->child("soundAnim").gotoAndStop(1);
}

void QuizView::askToQuit() {
    const auto popUp = add<QuitPopUp>("PopUps.quiz_popupQuit_desc");
    popUp->answered.add(this, [this, asking = popUp.get()](bool yes) { yes ? onQuit.dispatch() : asking->fadeAway(); });
}

void QuizView::showQuizEnd(int score) {
    const auto end = global::getMCInterface("QuizScoreUI");
    end->name = "scores";
    addChild(end);
    PetBadge::show(end->child("avatar"));
    QuizArt::pinQuitButton(*end);
    end->child("btnQuit").on(Event::click).add(this, [this] { onQuit.dispatch(); });
    // The end screen has its own quit button, which leaves at once, without the question that
    // `askToQuit` puts.
    ui->child("btnQuit").visible = false;
    end->alpha = 0;
    tween(end, 1s).alpha(1);

    countUp.emplace(*end, score, Constants::getStarScoreScaleExp("default"));
    countUp->counted.add(this, [end](int count) {
        end->textField("score").setText(std::to_string(count) + '/' + std::to_string(QuizQuestion::perQuiz));
        end->textField("chiliScore").setText(std::to_string(count));
    });
}

// Dropping the count also drops its listener, which holds a reference to the end screen.
void QuizView::onDispose() {
    ChildScreen::onDispose();
    countUp.reset();
}

}  // namespace kz
