/*
 * Leads the child from the list of stories to a video or a quiz and back. The list is filled after
 * the quiz data and then the covers have loaded. A quiz draws its questions, loads the theme's
 * media and moves on by delayed calls, with `currentQuestion` as the shared position: -1 when no
 * quiz runs, and past the last question at the end. Videos and quizzes return through backToList,
 * which resets that state but leaves the list open.
 */
#include "app/controller/VideoQuizController.h"

#include "app/model/account/AccountManager.h"
#include "app/model/analytics/AnalyticsManager.h"
#include "app/model/quiz/QuizMedia.h"
#include "app/model/quiz/VideoQuizModel.h"
#include "app/sound/SoundManager.h"
#include "app/utils/Debugger.h"
#include "app/view/MainView.h"
#include "app/view/quiz/QuizInstructionsView.h"
#include "app/view/quiz/QuizView.h"
#include "app/view/quiz/VideoQuizSelectionView.h"
#include "app/view/quiz/VideoView.h"
#include "runtime/sound/SoundLibrary.h"

namespace kz {
namespace {

// Both are delayed calls on the controller, so each replaces the other: a quick answer is not followed by its word.
constexpr Seconds wordDelay = 1s;
constexpr Seconds nextQuestionDelay = 1s;

template <class View>
void closeView(Ref<View>& view) {
    // The member is null before the view is disposed of, and a view that is already closed is
    // passed over, so this can be called at any time.
    if (view) std::exchange(view, nullptr)->dispose();
}

void report(const std::string& event, const std::string& theme) {
    AnalyticsManager::logEvent(event, {{"Theme", theme}});
}

}  // namespace

VideoQuizController::VideoQuizController(const Ref<MainView>& mainView) : mainView(mainView) {}

VideoQuizController::~VideoQuizController() = default;

void VideoQuizController::init(const Ref<VideoQuizSelectionView>& selection) {
    view = selection;
    view->playVideoClicked.add(this, &VideoQuizController::openVideo);
    view->playQuizClicked.add(this, &VideoQuizController::openQuiz);
    // Joined before loadXml, so the completion cannot be missed. The covers wait for it because
    // they are chosen from the loaded data.
    VideoQuizModel::loadingCompleted.addOnce(this, [this] {
        covers = QuizMedia::covers();
        // A cover without its picture still has its title and its buttons.
        load(*covers, [this](bool) { showCovers(); });
    });
    VideoQuizModel::loadXml();
}

void VideoQuizController::superDispose() {
    close();
    covers.reset();
    themeMedia.reset();
    showLoading(false);
    closeView(instructionsView);
    closeView(videoView);
    closeView(quizView);
    closeView(view);
}

void VideoQuizController::load(QuizMedia& media, const std::function<void(bool)>& next) {
    // With the files in memory, `next` runs before this method returns, so callers must have
    // everything it uses ready beforehand.
    if (media.isLoaded()) return next(true);
    showLoading(true);
    media.load([this, next](bool loaded) {
        showLoading(false);
        next(loaded);
    });
}

void VideoQuizController::showLoading(bool shown) {
    // The main view hears of changes only. Hiding a loading screen that this controller did not
    // show does nothing, so superDispose can call it freely.
    if (std::exchange(loadingShown, shown) != shown) mainView->setLoadingScreenVisibility(shown);
}

void VideoQuizController::showCovers() {
    std::vector<VideoQuizSelectionView::Entry> entries;
    for (const auto& theme : VideoQuizModel::getThemes()) {
        entries.push_back({.title = theme.title,
                           .id = theme.id,
                           .bitmap = covers->picture(theme.id),
                           .comingSoon = theme.isComingSoon(),
                           .hasQuiz = QuizQuestion::areEnough(VideoQuizModel::getWords(theme.id))});
    }
    view->createThemes(entries);
}

void VideoQuizController::openVideo(const std::string& theme) {
    currentTheme = theme;
    videoView = mainView->addGame(make<VideoView>());
    videoView->onQuit.addOnce(this, &VideoQuizController::backToList);
    videoView->onQuiz.addOnce(this, &VideoQuizController::openQuiz);
    // The theme music pauses once the video is ready and resumes in backToList.
    videoView->onReady.addOnce(this, [] { SoundManager::pause(SoundManager::themeSound); });
    videoView->onVideoFinished.addOnce(this, [theme] { report("Video: finished video", theme); });
    videoView->setVideo(VideoQuizModel::getVideo(theme), covers->picture(theme));
    report("Video: launched video", theme);
}

void VideoQuizController::openQuiz(const std::string& theme) {
    // An empty theme keeps the one set by openVideo, which is how a quiz can follow its story.
    if (!theme.empty()) currentTheme = theme;
    questions = QuizQuestion::drawQuiz(VideoQuizModel::getWords(currentTheme));
    if (questions.empty()) return backToList();

    quizView = mainView->addInterface(make<QuizView>());
    quizView->onQuit.addOnce(this, &VideoQuizController::backToList);
    quizView->onSetAnswer.add(this, &VideoQuizController::answer);
    quizView->onReplaySound.add(this, &VideoQuizController::playWord);
    // The video is closed after the quiz has been added, so the list does not show through between
    // them.
    closeView(videoView);

    themeMedia = QuizMedia::ofTheme(currentTheme);
    Debugger::log("local " + currentTheme + (themeMedia->isCached() ? " true" : " false"));
    // The quiz view must exist by now, since startQuiz may run at once. A failed load returns to
    // the list, as questions cannot be built without their pictures.
    load(*themeMedia, [this](bool loaded) { loaded ? startQuiz() : backToList(); });
    report("Video: launched quiz", currentTheme);
}

void VideoQuizController::backToList() {
    SoundManager::resume(SoundManager::themeSound);
    // Drops a word or a next question that is still pending, which would otherwise reach the
    // closed quiz view.
    killTweens(this);
    closeView(videoView);
    closeView(quizView);
    currentScore = 0;
    // The next quiz counts up from -1, and until then isAsking is false.
    currentQuestion = -1;
    view->enableListeners();
}

void VideoQuizController::startQuiz() {
    themeMedia->registerSounds();
    SoundManager::pause(SoundManager::themeSound);
    // The view is kept after its first use, so later quizzes of the visit go straight to a
    // question.
    if (instructionsView) return nextQuestion();
    instructionsView = make<QuizInstructionsView>();
    instructionsView->launchActivityClicked.addOnce(this, [this] {
        quizView->showHeading(true);
        nextQuestion();
    });
    // Before the instructions take their still picture of the quiz behind them.
    quizView->showHeading(false);
    mainView->addInterface(instructionsView);
}

void VideoQuizController::nextQuestion() {
    // Each question is prepared one ahead. The first call goes from -1 to 0 and prepares 0 and 1;
    // the second goes to 1 and prepares 2. The last question has nothing after it to prepare, and
    // the call that follows it ends the quiz.
    if (++currentQuestion == QuizQuestion::perQuiz) return endQuiz();
    if (currentQuestion == 0) prepareQuestion(0);
    if (currentQuestion + 1 < QuizQuestion::perQuiz) prepareQuestion(currentQuestion + 1);
    quizView->initQuestion(currentQuestion);
    answerTaken = false;
    delayedCall(this, wordDelay, [this] { playWord(); });
}

void VideoQuizController::prepareQuestion(int index) {
    std::vector<BitmapData> pictures;
    for (const std::string& word : questions[index].words) {
        // `value` throws if a picture is missing, so questions may be prepared only after the
        // theme's media has loaded.
        pictures.push_back(themeMedia->picture(QuizMedia::pictureId(word)).value());
    }
    quizView->setupQuestion(pictures, questions[index].answer, index);
}

void VideoQuizController::playWord() {
    // The replay button can call this at any time, including before the first question and after
    // the last.
    if (!isAsking()) return;
    const auto channel = soundLibrary().play(QuizMedia::soundId(questions[currentQuestion].askedWord()));
    if (!channel) return;
    channel->completed.addOnce(quizView.get(), &QuizView::stopSoundAnim);
    quizView->playSoundAnim();
}

void VideoQuizController::answer(int slot) {
    // The exchange marks the question as answered and tells whether it already was, so a second
    // tap is ignored. It is not reached outside a question, which leaves the flag alone.
    if (!isAsking() || std::exchange(answerTaken, true)) return;
    const QuizQuestion& question = questions[currentQuestion];
    quizView->stopSoundAnim();
    soundLibrary().stop(QuizMedia::soundId(question.askedWord()));

    // If the answer is slot 2, a tap on 1 plays the wrong sound and leaves the score as it is; a
    // tap on 2 adds one point before the score is shown.
    const bool isGood = slot == question.answer;
    SoundManager::play(isGood ? SoundManager::goodAnswerSound : SoundManager::wrongAnswerSound);
    if (isGood) quizView->updateScore(++currentScore);
    quizView->showAnswers(isGood, question.answer, slot, currentQuestion);
    delayedCall(this, nextQuestionDelay, [this] { nextQuestion(); });
}

void VideoQuizController::endQuiz() {
    // Needs a selected account. The score is not cleared here but in backToList, so the end screen
    // can still show it.
    AccountData& profile = *AccountManager::currentAccountSelected;
    // The result goes first, so that it is saved with the pet's reward.
    profile.updateQuizSummary(currentTheme, currentScore);
    profile.myKivoData.updateGaugesAfterActivity(currentScore);
    quizView->showQuizEnd(currentScore);
}

}  // namespace kz
