/*
 * Builds the theme carousel and turns the child's presses on it into one of three exit signals.
 * Construction fills the strip with a card per listed theme, jumps to the theme chosen last, and
 * may lay a tutorial over the current card. A press either leaves by a button or grabs the strip;
 * a tap on an available card goes through animateOut, which centres that card and fades the rest
 * before themeClicked is reported. The card's name is the theme's key, and lookup, tap handling
 * and the exit signal all depend on it.
 */
#include "app/view/interfaces/ThemeSelectionView.h"

#include "app/assets/SWFAssetsManager.h"
#include "app/model/ActivityContent.h"
#include "app/model/account/AccountManager.h"
#include "app/model/constants/Constants.h"
#include "app/model/dataschemes/UserData.h"
#include "app/sprites/Button.h"
#include "app/utils/Debugger.h"
#include "app/utils/global.h"
#include "app/view/interfaces/PaginationDots.h"
#include "app/view/interfaces/PetBadge.h"
#include "app/view/interfaces/ThemeCard.h"
#include "app/view/tutorials/TutorialSteps.h"
#include "runtime/text/TextField.h"

namespace kz {
namespace {

using AccountManager::currentAccountSelected;

// A store build announces no more themes than this.
constexpr int mostAnnounced = 2;

// For a theme that is not AVAILABLE, `state` doubles as the text shown in place of the character's
// name, under the themeCache cover and without scores.
Ref<Button> makeCard(const std::string& theme, const std::string& state) {
    auto card = global::getMCInterface("BtnTheme").as<Button>();
    const bool released = state == ActivityContent::AVAILABLE;
    card->name = theme;
    card->disableActiveZone();
    card->child("themeCache").visible = !released;
    card->child("scores").visible = released;
    ThemeCard::showCharacter(*card, theme);
    ThemeCard::updateProgressBar(*card, currentAccountSelected->getThemeStarScorePercent(theme));
    released ? ThemeCard::showName(*card, theme) : card->textField("title").setText(state);
    // A released theme gets its icon only when its assets are downloaded or included; an
    // unreleased one gets it regardless.
    if (!released || UserData::isThemeDownloaded(theme) || SWFAssetsManager::areThemeAssetsIncluded(theme)) {
        ThemeCard::showIcon(*card, theme);
    }
    return card;
}

}  // namespace

ThemeSelectionView::ThemeSelectionView() : ChildScreen("ThemeSelectionViewUI"), themeSprite(ui->add<ThemeStrip>()) {
    Debugger::log("Showing Theme Selection");
    ui->name = "background";
    themeSprite->name = "themes";
    buildCards();
    // The dots take the number of cards here, so buildCards must have run already.
    add<PaginationDots>(themeSprite->numChildren())->follow(*themeSprite);
    ui->addChild(ui->child("btnBack"));
    pinToCorner(ResolutionTools::LEFT, {"btnBack"});
    PetBadge::fillProfileHeader(ui->child("accountInfo"));

    on(Event::pointerDown).add(this, &ThemeSelectionView::onPress);
    onBackKey([this] { leaveWith(backClicked); });
    themeSprite->tapped.add(this, &ThemeSelectionView::onTap);
    enter();
    if (!currentAccountSelected->hasCompletedTutorialStep(TutorialThemeSelection::step)) {
        // The tutorial points at the current card, which enter() has just set.
        const auto tutorial = add<TutorialThemeSelection>(themeSprite->childAt(themeSprite->currentCard()));
        tutorial->themeClicked.addOnce(this, &ThemeSelectionView::animateOut);
        tutorial->keepInView(ui->child("accountInfo"));
    }
}

void ThemeSelectionView::buildCards() {
    std::vector<std::string> availability;
    int announced = 0;
    for (const auto& [theme, state] : ActivityContent::getThemeSelectionList()) {
        availability.push_back(theme + "," + state + ": " + state);
        announced += state != ActivityContent::AVAILABLE;
        // The third unreleased theme ends the loop in a store build, so no theme after it gets a
        // card either, whatever its state.
        if (Constants::APP_STORE_VERSION && announced > mostAnnounced) break;
        themeSprite->addCard(makeCard(theme, state));
    }
    UserData::setThemeAvailability(std::move(availability));
}

void ThemeSelectionView::enter() {
    const Ref<DisplayObject> current = themeSprite->find(AccountManager::currentThemeSelected);
    // With no card for the last theme, the strip opens on its first card, or on its last in a
    // debug build, and nothing fades in.
    if (!current) return themeSprite->jumpTo(Constants::isDebugBuild() ? themeSprite->numChildren() - 1 : 0);
    themeSprite->jumpTo(themeSprite->indexOf(current));
    for (const auto& card : themeSprite->children()) {
        if (card == current) continue;
        card->alpha = 0;
        tween(card, 400ms).alpha(1);
    }
}

void ThemeSelectionView::onPress(const Event& press) {
    themeSprite->stopGliding();
    if (press.target->name == "btnBack") return leaveWith(backClicked);
    if (press.target->name == "avatar") return leaveWith(myKivoClicked, "themeSelection");
    // Only a press on the bare background or directly on a card starts a drag; other controls keep
    // their press to themselves.
    if (ui.get() == press.target || themeSprite.get() == press.target->parent()) themeSprite->grab();
}

void ThemeSelectionView::onTap(const DisplayObject& target) {
    if (themeSprite.get() == target.parent() && ActivityContent::isThemeAvailable(target.name)) animateOut(target.name);
}

void ThemeSelectionView::animateOut(const std::string& clickedTheme) {
    off(this);
    const Ref<DisplayObject> chosen = themeSprite->child(clickedTheme);
    if (const int index = themeSprite->indexOf(chosen); index != themeSprite->currentCard()) {
        // An off-centre card is brought to the middle first, and the second call then finds it
        // current and goes on to the fade.
        themeSprite->slideTo(index, 500ms).then([this, clickedTheme] { animateOut(clickedTheme); });
        return;
    }
    constexpr Seconds fade = 300ms;
    for (const auto& card : themeSprite->children()) {
        if (card != chosen) tween(card, fade).alpha(0);
    }
    // The wait equals the fade, so the view leaves when the other cards are gone.
    after(fade, [this, clickedTheme] { leaveWith(themeClicked, clickedTheme); });
}

void ThemeSelectionView::onDispose() {
    ChildScreen::onDispose();
    themeSprite->stopGliding();
    themeSprite->close();
}

}  // namespace kz
