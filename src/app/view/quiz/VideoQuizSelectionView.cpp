/*
 * Fills a carousel with story covers and turns presses on them into signals that carry the theme's
 * id. A press on a cover makes it `currentTheme` and closes the open panels; if the strip then
 * reports a tap, `onCoverTapped` centres that cover and opens its panel, or leads to the parental
 * gate. Presses on the play and back buttons are heard by the view as a whole, in `onPress`, which
 * tells them apart by name.
 */
#include "app/view/quiz/VideoQuizSelectionView.h"

#include "app/model/constants/Constants.h"
#include "app/utils/global.h"
#include "app/view/interfaces/PaginationDots.h"
#include "app/view/interfaces/ThemeCard.h"
#include "app/view/quiz/QuizArt.h"
#include "catalogue/Catalogue.h"
#include "runtime/core/Text.h"

namespace kz {
namespace {

constexpr Seconds panelTime = 300ms;
// In clip units: how much of an open panel stays behind its cover.
constexpr double panelOverlap = 20;

}  // namespace

VideoQuizSelectionView::VideoQuizSelectionView() : ChildScreen("VideoSelectionUI"), strip(ui->add<CoverStrip>()) {
    setHeading("Menus.videoQuiz_title", "Menus.videoQuiz_desc");
    strip->name = "covers";
    strip->tapped.add(this, [this] { onCoverTapped(); });
    // The strip was added after the button, so the button is added again to lie above the covers.
    ui->addChild(ui->child("btnBack"));
    pinToCorner(ResolutionTools::LEFT, {"btnBack"});
    onBackKey([this] { backClicked.dispatch(); });
    enableListeners();
}

void VideoQuizSelectionView::createThemes(const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) addCover(entry);
    // The dots need the final number of covers, so they are made after the loop.
    add<PaginationDots>(strip->numChildren())->follow(*strip);
    strip->jumpTo(0);
}

void VideoQuizSelectionView::addCover(const Entry& entry) {
    const auto cover = global::getMCInterface("BtnVideoCover");
    cover->name = entry.id;
    MovieClip& panel = cover->child("buttonContainer");
    // Both heights are shared by all covers and overwritten by each, which relies on every cover
    // coming from the same clip. A cover 300 high has its panel open at 280.
    panelRestY = panel.y;
    panelOpenY = cover->height() - panelOverlap;
    panel.setOpacity(0);
    panel.child("btnPlayQuiz").visible = entry.hasQuiz;

    // Leaving frame 1 is also what `onCoverTapped` goes by to tell these covers from playable
    // ones.
    if (entry.comingSoon) cover->gotoAndStop("comingSoon");
    QuizArt::fillCover(*cover, entry.comingSoon ? "COMING \n SOON" : Text::upper(entry.title), entry.bitmap);
    const bool hasIcon = !entry.comingSoon && Catalogue::find(Language::english, entry.id);
    if (hasIcon) ThemeCard::showIcon(*cover, entry.id);

    // The cover is captured as a plain pointer, since a `Ref` held by its own listener would form
    // a cycle.
    cover->on(Event::pointerDown).add(this, [this, pressed = cover.get()] {
        currentTheme = pressed;
        strip->grab();
        animateOut(nullptr);
    });
    strip->addCard(cover);
}

void VideoQuizSelectionView::enableListeners() {
    // Cancelling first keeps a repeated call from subscribing twice.
    presses.cancelAll();
    on(Event::pointerDown).add(&presses, [this](const Event& press) { onPress(press); });
}

void VideoQuizSelectionView::onPress(const Event& press) {
    strip->stopGliding();
    const std::string& pressed = press.target->name;
    if (pressed == "btnBack") return backClicked.dispatch();
    if (pressed != "btnPlayVideo" && pressed != "btnPlayQuiz") return;
    // Cancelled before the signal goes out, so a second press cannot start another video or quiz.
    presses.cancelAll();
    (pressed == "btnPlayVideo" ? playVideoClicked : playQuizClicked).dispatch(currentTheme->name);
}

void VideoQuizSelectionView::onCoverTapped() {
    strip->slideTo(strip->indexOf(currentTheme), 1s).ease(Ease::quadOut);
    if (currentTheme->currentFrame() == 1) return animateOut(currentTheme.get());
    // Outside the store version, a tap on a coming-soon cover only centres it.
    if (Constants::APP_STORE_VERSION) behindParentalGate([this] { leaveWith(parentsAreaRequested); });
}

// With a null `chosen` no cover matches, so every panel closes.
void VideoQuizSelectionView::animateOut(const MovieClip* chosen) {
    for (const auto& cover : strip->children()) {
        MovieClip& panel = cover.as<MovieClip>()->child("buttonContainer");
        if (cover.get() != chosen) {
            tween(panel, panelTime).y(panelRestY).alpha(0);
        } else if (panel.y == panelRestY) {
            // Otherwise this tap's own press is still closing it, so a second tap on a cover puts its buttons away.
            tween(panel, panelTime).y(panelOpenY).alpha(1);
        }
    }
}

void VideoQuizSelectionView::onDispose() {
    ChildScreen::onDispose();
    presses.close();
    strip->stopGliding();
    strip->close();
}

}  // namespace kz
