/*
 * Runs the practice loop of the word book. Choosing a tile calls select, which shows the whole
 * picture, plays the model voice and hands the word to the speech engine. A recognition result
 * goes through judge, either to the Soapbox service or to the local validator, and then to
 * showVerdict and reveal, which redraws the picture only as far as the score allows. Listeners
 * belong to the owner training, while a pending verdict and its reveal belong to attempt, which
 * each new word cancels. Closing and disposal both pass through stopTraining.
 */
#include "app/view/interfaces/KivoBookView.h"

#include "app/assets/SWFAssetsManager.h"
#include "app/model/KivoBookState.h"
#include "app/model/account/AccountManager.h"
#include "app/model/analytics/AnalyticsManager.h"
#include "app/model/api/APIManager.h"
#include "app/model/constants/Constants.h"
#include "app/model/languages/TranslationManager.h"
#include "app/sound/SoundManager.h"
#include "app/sprites/Button.h"
#include "app/utils/AndroidHelper.h"
#include "app/utils/AndrosphinxValidator.h"
#include "app/utils/ResolutionTools.h"
#include "app/utils/global.h"
#include "app/view/interfaces/SoundToolView.h"
#include "app/view/interfaces/WordTileList.h"
#include "runtime/core/Text.h"

namespace kz {
namespace {

using Engine = KivoSREngineManager;

constexpr Seconds slideTime = 400ms;
constexpr Seconds dimTime = 200ms;
// Ten ticks of 50 ms make a reveal last half a second, whatever the score.
constexpr int revealSteps = 10;
constexpr Seconds revealStepTime = 50ms;
constexpr std::uint32_t opaqueWhite = 0xFFFFFFFF;
// The book is for practice, so it is kinder than the games.
constexpr double verificationBonus = 30;
constexpr double rejectedScore = 0.3;
// In design units.
constexpr int bookHeight = 768;
constexpr Point speechButtonFromModelButton{119, -26};

// Turns a key into the form used for comparison: "ice_cream" becomes "ICE CREAM".
std::string asSpoken(const std::string& word) {
    return Text::replaceAll(Text::upper(word), "_", " ");
}

double scoreOf(const std::optional<SoapboxResult>& verdict) {
    // A recording that could not be judged at all scores as a rejected one.
    if (!verdict) return rejectedScore;
    // The service's score counts out of 100: 55 gives (55 + 30) / 100 = 0.85, and anything from 70
    // up gives 1. A score of 0 gives 0.3, the same as a rejected recording.
    return std::clamp(verdict->hypothesis_score + verificationBonus, 0.0, 100.0) / 100;
}

}  // namespace

KivoBookView::KivoBookView()
    : theme(AccountManager::currentThemeSelected),
      darkBackground(global::getMCInterface("DarkBackground")),
      book(global::getMCInterface("KivoBookUI")),
      revealTimer(revealStepTime, revealSteps) {
    addChild(darkBackground);
    addChild(book);
    book->gotoAndStop(Constants::APP_ID);
    tiles = make<WordTileList>(book->child("smallIlluContainer"), book->child("scrollMask"), theme);
    tiles->wordChosen.add(&training, [this](const std::string& key) { select(key); });

    const auto onClick = [this](const char* button, std::function<void()> action) {
        // Bound to training, so the buttons go dead as soon as closing starts.
        book->child(button).on(Event::click).add(&training, std::move(action));
    };
    onClick("btnClose", [this] { closeBook(); });
    onClick("btnPlayModel", [this] {
        playModel();
        AnalyticsManager::logEvent("Kivobook: play model");
    });
    onClick("btnPlayRecording", [] {
        Engine::playLastSRRecording();
        AnalyticsManager::logEvent("Kivobook: play recording");
    });
    // There is no voice to play before a word is chosen, and no recording before a verdict.
    for (const char* button : {"btnPlayModel", "btnPlayRecording"}) book->get<Button>(button).inactivate();
    AndroidHelper::instance().onBackAndroid(&training).add(&training, [this] { closeBook(); });

    addSpeechButton();
    Engine::resultReceived.add(&training, [this](const Hypotheses& hypotheses) { judge(hypotheses); });
    Engine::SRLoopFailed.add(&training, [this] { closeBook(); });

    book->y = -ResolutionTools::posY(bookHeight);
    tween(book, slideTime).y(0);
    darkBackground->alpha = 0;
    tween(darkBackground, dimTime).alpha(1);
    KivoBookState::isOpen = true;
}

void KivoBookView::addSpeechButton() {
    speechButton = Engine::getSoundToolTrainingView();
    speechButton->setPosition(book->child("btnPlayModel").position() +
                              ResolutionTools::pos(speechButtonFromModelButton));
    book->addChild(speechButton);
    // The microphone would hear the model voice, and take it for the child's.
    speechButton->startListening.add(&training, [this] { SoundManager::stopPlaying("kivobook-" + word); });
    // The engine may become ready after a word was chosen, when select has left the button
    // inactive. Without a word it stays inactive.
    Engine::SRLoopStarted.add(&training, [this] {
        if (!word.empty()) speechButton->activate();
    });
}

void KivoBookView::select(const std::string& key) {
    // Must come before the word changes, or a late verdict on the old word would uncover the new
    // picture. Unlike close in stopTraining, this leaves the owner usable for the next attempt.
    attempt.cancelAll();
    revealTimer.reset();
    // Runs while the member still names the old word, whose voice may be playing.
    SoundManager::stopPlaying("kivobook-" + word);
    word = key;

    const auto picture = SWFAssetsManager::getImage(theme + "_big_" + key);
    // Kept as the source for reveal, which may run several times for one word.
    pictureCopy.emplace(toInt(picture->width()), toInt(picture->height()), opaqueWhite);
    pictureCopy->draw(picture);
    showPicture(picture);

    playModel();
    book->get<Button>("btnPlayModel").activate();
    book->get<Button>("btnPlayRecording").inactivate();
    Engine::setCurrentWord(key);
    speechButton->showPushToTalkMode();
    Engine::isReady ? speechButton->activate() : speechButton->inactivate();
}

void KivoBookView::playModel() {
    // Stopping first makes a repeated press start the voice again rather than overlap it.
    SoundManager::stopPlaying("kivobook-" + word);
    SoundManager::play("kivobook-" + word);
}

void KivoBookView::judge(const Hypotheses& hypotheses) {
    // select sets the word and pictureCopy together, so this check also guarantees that reveal has
    // a picture to copy from.
    if (word.empty()) return;
    if (Constants::USE_SOAPBOX) {
        speechButton->showAnalyzingMode();
        const auto onVerdict = [this](const std::optional<SoapboxResult>& verdict) { showVerdict(scoreOf(verdict)); };
        // The answer comes later, and the guard drops it if another word was chosen or the book
        // closed in the meantime.
        return APIManager::getInstance().sendRecoToSoapbox(asSpoken(word), attempt.guard(onVerdict));
    }
    const auto onRight = [] {
        Engine::SRIsNowInactive.removeAll();
        AnalyticsManager::logEvent("Speech reco: good result");
    };
    const auto onWrong = [] { AnalyticsManager::logEvent("Speech reco: wrong result"); };
    const std::string target = asSpoken(TranslationManager::getTranslation(word));
    // First, so that whoever waits for the button to be idle is told before the listeners are dropped.
    speechButton->showPushToTalkMode();
    showVerdict(AndrosphinxValidator::SpeechRecognitionScore(target, hypotheses, onRight, onWrong));
}

void KivoBookView::showVerdict(double score) {
    // Ends the analyzing mode of the Soapbox path. On the local path judge has already done this.
    speechButton->showPushToTalkMode();
    book->get<Button>("btnPlayRecording").activate();
    reveal(score);
}

void KivoBookView::reveal(double score) {
    BitmapData revealed(pictureCopy->width(), pictureCopy->height(), opaqueWhite);
    // Pixels to uncover per tick. A score of 0.5 on a 400 by 300 picture gives 0.5 * 120000 / 10 =
    // 6000, so ten ticks uncover 60000, or half of it.
    const int fragmentSize = toInt(score * revealed.width() * revealed.height() / revealSteps);
    const auto picture = make<Bitmap>(revealed);
    showPicture(picture);

    // The handler of an earlier attempt at the same word would otherwise go on ticking beside the
    // new one.
    revealTimer.ticked.removeAll();
    revealTimer.ticked.add(&attempt, [this, picture, revealed, fragmentSize, seed = 0]() mutable {
        // pixelDissolve returns the seed to continue from. Passing it back in makes each tick
        // uncover new pixels instead of repeating the first ones.
        seed = revealed.pixelDissolve(*pictureCopy, seed, fragmentSize);
        picture->setBitmapData(revealed);
    });
    revealTimer.restart();
}

void KivoBookView::showPicture(const Ref<Bitmap>& picture) {
    MovieClip& holder = book->child("bigIlluContainer");
    holder.removeChildren();
    picture->name = "picture";
    // Puts the middle of the picture on the holder's origin: 400 by 300 goes to (-200, -150).
    picture->setPosition(Point{picture->width(), picture->height()} * -0.5);
    holder.addChild(picture);
}

void KivoBookView::closeBook() {
    stopTraining();
    book->touchChildren = false;
    // A close that arrives while the book is still sliding, for instance when the speech loop
    // fails, skips the slide out and disposes of the view at once.
    if (isTweening(book)) {
        dispose();
    } else {
        tween(darkBackground, dimTime).alpha(0);
        tween(book, slideTime).y(-ResolutionTools::posY(bookHeight)).ease(Ease::quadInOut).then([this] { dispose(); });
    }
    kivoBookClosed.dispatch();
}

// Not left to the end of the slide: by then a resumed game may have set its next word, or opened a turn.
void KivoBookView::stopTraining() {
    // closeBook gets here first and disposal comes again later, so the second call must do
    // nothing.
    if (training.isClosed()) return;
    training.close();
    attempt.close();
    tiles->close();
    revealTimer.stop();
    KivoBookState::isOpen = false;
    Engine::disposeTrainingSoundTool();
}

}  // namespace kz
