/*
 * Runs the end of a game from the open profile's activity summary. The good answers are read once
 * at construction and handed to a count-up, whose signals write the score, the chilis and, at the
 * end, start the celebration. The celebration greets by the number of stars and, above level 1,
 * stamps the level badge and shows the final chilis. The buttons only pass signals on, except for
 * quitting, which takes the view down first.
 */
#include "app/view/interfaces/ScoresView.h"

#include "app/model/account/AccountManager.h"
#include "app/model/constants/ActivityType.h"
#include "app/model/constants/Constants.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"
#include "app/utils/global.h"
#include "app/view/interfaces/CornerButtons.h"
#include "app/view/interfaces/PetBadge.h"
#include "app/view/tutorials/TutorialSteps.h"
#include "runtime/text/TextField.h"

namespace kz {
namespace {

ActivitySummary& summary() {
    return *AccountManager::currentAccountSelected->currentActivitySummary;
}

// Comprehension games have a scale of their own; the other types share the expression scale.
StarCountUp::Scale starScale() {
    const std::string& theme = AccountManager::currentThemeSelected;
    const bool listening = AccountManager::currentActivityType == ActivityType::comprehension;
    return listening ? Constants::getStarScoreScaleComp(theme) : Constants::getStarScoreScaleExp(theme);
}

}  // namespace

// Members are built in the order of their declaration, and the count-up uses both the clip and the
// number of good answers, so it has to stay declared after them.
ScoresView::ScoresView()
    : ui(global::getMCInterface("ScoreUI")),
      goodAnswers(summary().goodAnswers()),
      countUp(*ui, goodAnswers, starScale()) {
    name = "scores";
    addChild(ui);
    pinToCorner(*this, *ui, ResolutionTools::LEFT, {"btnQuit", "btnReplay"});
    pinToCorner(*this, *ui, ResolutionTools::RIGHT, {"btnKivoBook", "btnRewards"});
    PetBadge::show(ui->child("avatar"));
    // Level 2 shows frame 1 and level 3 frame 2. Level 1 has no badge: celebrate returns before it
    // would fade one in.
    ui->child("badge").gotoAndStop(AccountManager::currentActivityLevel - 1);
    ui->child("badge").setOpacity(0);
    showChilis(0);

    ui->child("btnQuit").on(Event::click).add(this, &ScoresView::quit);
    ui->child("btnReplay").on(Event::click).add(this, [this] { replayClicked.dispatch(); });
    ui->child("btnKivoBook").on(Event::click).add(this, [this] { kivoBookClicked.dispatch(); });
    ui->child("btnRewards").on(Event::click).add(this, [this] { rewardsClicked.dispatch(); });

    countUp.counted.add(this, [this](int count) { ui->textField("score").setText(std::to_string(count)); });
    // Stars count from 1 and the table from 0: the second star reads entry 1.
    countUp.starLit.add(this, [this](int stars) { showChilis(Constants::CHILI_SCORE_PER_STAR[stars - 1]); });
    countUp.completed.add(this, &ScoresView::celebrate);
    if (!AccountManager::currentAccountSelected->hasCompletedTutorialStep(TutorialScores::step)) {
        const auto tutoView = ui->add<TutorialScores>(ui->child("btnRewards"), starsFor(goodAnswers));
        for (const char* star : {"star1", "star2", "star3"}) tutoView->keepInView(ui->child(star));
        tutoView->keepInView(ui->textField("chiliScore"));
        // A score of 0 never completes the count, so the tutorial has to show at once; otherwise
        // it waits for the last tick.
        tutoView->visible = goodAnswers == 0;
        countUp.completed.add(this, [tutoView] { tutoView->visible = true; });
    }
}

int ScoresView::starsFor(int count) {
    return StarCountUp::starsFor(count, starScale());
}

void ScoresView::celebrate() {
    if (const int stars = starsFor(goodAnswers); stars > 0) {
        after(500ms, [stars] { SoundManager::play("greetings" + std::to_string(stars)); });
    }
    const int chilis = summary().chiliScore;
    // Level 1, or a total of at most one chili, ends without stamp or bonus.
    if (AccountManager::currentActivityLevel == 1 || chilis <= 1) return;

    const auto pulse = [this](DisplayObject& object, Seconds time, double peak) {
        using enum Tween::Property;
        return tween(object, time).through(scaleX, {peak, 1}).through(scaleY, {peak, 1}).ease(Ease::quadInOut);
    };
    SoundManager::play(SoundManager::stampSound);
    // The pulse is captured by copy, as celebrate has long returned when the badge's tween ends.
    pulse(ui->child("badge"), 400ms, 3).alpha(1).then([this, pulse, chilis] {
        showChilis(chilis);
        SoundManager::play(SoundManager::bonusSound);
        pulse(ui->textField("chiliScore"), 200ms, 1.05);
    });
}

void ScoresView::showChilis(int chilis) {
    ui->textField("chiliScore").setText(std::to_string(chilis));
}

void ScoresView::quit() {
    close();
    // The count-up is an owner of its own, and is closed as well so that it doesn't tick on after
    // the view has gone.
    countUp.close();
    removeFromParent();
    quitClicked.dispatch();
}

}  // namespace kz
