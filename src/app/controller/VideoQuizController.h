#pragma once

#include "app/model/quiz/QuizQuestion.h"
#include "runtime/core/Signal.h"

namespace kz {

class MainView;
class QuizInstructionsView;
class QuizMedia;
class QuizView;
class VideoQuizSelectionView;
class VideoView;

// Runs the video section: fills the carousel of covers, opens a story or its quiz over it, and rewards the pet.
class VideoQuizController : public Object {
public:
    explicit VideoQuizController(const Ref<MainView>& mainView);
    ~VideoQuizController() override;

    void init(const Ref<VideoQuizSelectionView>& selection);
    // Closes every screen of the section. Whatever is still on its way comes to nothing.
    void superDispose();

private:
    // With the loading screen up, unless the files are in memory.
    void load(QuizMedia& media, const std::function<void(bool loaded)>& next);
    void showLoading(bool shown);
    void showCovers();
    void openVideo(const std::string& theme);
    // Without a theme it is the quiz of the current one.
    void openQuiz(const std::string& theme);
    void backToList();

    void startQuiz();
    void nextQuestion();
    void prepareQuestion(int index);
    void playWord();
    void answer(int slot);
    void endQuiz();
    [[nodiscard]] bool isAsking() const { return currentQuestion >= 0 && currentQuestion < std::ssize(questions); }

    Ref<MainView> mainView;
    Ref<VideoQuizSelectionView> view;
    Ref<VideoView> videoView;
    Ref<QuizView> quizView;
    // Kept, since only the first quiz of a visit is explained.
    Ref<QuizInstructionsView> instructionsView;
    std::unique_ptr<QuizMedia> covers, themeMedia;
    bool loadingShown = false;

    std::string currentTheme;
    std::vector<QuizQuestion> questions;
    int currentQuestion = -1;
    int currentScore = 0;
    bool answerTaken = false;
};

}  // namespace kz
