/*
 * Builds the tour's steps, each in its constructor: it records the step, fills the text box, then
 * asks for controls to be lifted and pointed at, which waits until the step is on the stage. The
 * theme step instead makes a card of its own and answers its click itself.
 */
#include "app/view/tutorials/TutorialSteps.h"

#include "app/model/Theme.h"
#include "app/model/account/AccountManager.h"
#include "app/model/constants/Constants.h"
#include "app/model/dataschemes/UserData.h"
#include "app/utils/global.h"
#include "app/view/interfaces/ThemeCard.h"

namespace kz {
namespace {

// The prefix is added here, so `home_desc` looks up `Tutorial.tuto_home_desc`.
std::string text(const std::string& key, const global::Replacements& values = {}) {
    return global::getText("Tutorial.tuto_" + key, values);
}

// Works on the selected profile, so one must be selected before a step that calls this is made.
void storeInProfile(const char* step) {
    AccountManager::currentAccountSelected->updateTutorialCompletionStep(step);
}

}  // namespace

TutorialHome::TutorialHome(const Ref<DisplayObject>& playBtn) {
    UserData::updateTutoCompletion(step);
    initTutoTitle(Box::TUTO_BACKGROUND_SHORT, text("home_desc"), text("home_action"));
    highlightElement(playBtn, Way::ARROW_DOWN, {0, -10});
}

TutorialAccountSelection::TutorialAccountSelection(const Ref<DisplayObject>& account) {
    UserData::updateTutoCompletion(step);
    initTutoTitle(Box::TUTO_BACKGROUND_LONG, text("account_desc"), text("account_action"));
    highlightElement(account, Way::ARROW_UP, {0, 10});
}

TutorialThemeSelection::TutorialThemeSelection(const Ref<DisplayObject>& theme) {
    storeInProfile(step);
    initTutoTitle(Box::TUTO_BACKGROUND_LONG, text("theme_desc"), text("theme_action"));
    // The card's place can be worked out only on the stage. The capture holds its own reference to
    // the theme until then.
    whenShown([this, theme] {
        const auto card = global::getMCInterface("charThemeSelectionTutorial");
        card->name = "btnTutorialTheme";
        ThemeCard::showCharacter(*card, theme->name);
        ThemeCard::showIcon(*card, theme->name);
        ThemeCard::showName(*card, theme->name);
        // Going through stage coordinates lays the card over the theme though their parents
        // differ.
        card->setPosition(globalToLocal(theme->localToGlobal({})));
        // Listeners hear the signal before the step leaves, and get the same theme whichever one
        // the card shows.
        card->on(Event::click).addOnce(this, [this] {
            themeClicked.dispatch(Theme::numbers020);
            dispose();
        });
        addChild(card);
        // The card is the step's own child, so it needs an arrow but no lifting or putting back.
        addArrow(card, Way::ARROW_UP);
    });
}

TutorialActivitySelection::TutorialActivitySelection(const Ref<DisplayObject>& compButton,
                                                     const Ref<DisplayObject>& expButton) {
    storeInProfile(step);
    initTutoTitle(Box::TUTO_BACKGROUND_LONG, text("activity_desc"), text("activity_action"));
    highlightElement(compButton, Way::ARROW_RIGHT, {0, -22});
    highlightElement(expButton, Way::ARROW_LEFT, {-20, -22});
}

TutorialActivitySelection2::TutorialActivitySelection2(const Ref<DisplayObject>& kivobookBtn,
                                                       const Ref<DisplayObject>& fcBtn) {
    storeInProfile(step);
    initTutoTitle(Box::TUTO_BACKGROUND_LONG, text("activity_desc2"), text("activity_action2"));
    for (const auto& button : {fcBtn, kivobookBtn}) highlightElement(button, Way::ARROW_DOWN, {-10, -10});
}

TutorialExpActivity::TutorialExpActivity(const Ref<DisplayObject>& soundTool) {
    storeInProfile(step);
    initTutoTitle(Box::TUTO_BACKGROUND_LONG, text("exp_desc"), text("exp_action"));
    highlightElement(soundTool, Way::ARROW_DOWN, {-40, -10});
}

TutorialScores::TutorialScores(const Ref<DisplayObject>& rewardsBtn, int starScore) {
    storeInProfile(step);
    // The table starts at one star, so 3 stars read index 2, while 0 stars skip it and win
    // nothing. The level then multiplies the entry: 5 at level 2 would show 10.
    const int chilis = starScore > 0 ? Constants::CHILI_SCORE_PER_STAR.at(starScore - 1) : 0;
    const global::Replacements won{{"numStar", std::to_string(starScore)},
                                   {"numChilis", std::to_string(chilis * AccountManager::currentActivityLevel)}};
    initTutoTitle(Box::TUTO_BACKGROUND_LONG, text("scores_desc", won), text("scores_action"));
    highlightElement(rewardsBtn, Way::ARROW_DOWN, {0, -10});
}

}  // namespace kz
