/*
 * Hangs a painting with an unpainted monster for the colour asked, then paints the monster or
 * splashes the picture. present() first sends off the painting that hangs, if there is one, and
 * hangPainting() puts up the next. celebrate() and skip() work on the current painting, so one
 * must have been hung before them.
 */
#include "app/activities/colors/exp/ColorsExpView.h"

#include "app/model/constants/Constants.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"
#include "runtime/core/Random.h"

namespace kz {
namespace {

// In design units.
constexpr Point paintingStart{-308, 154};
constexpr int paintingX = 480;

constexpr int monstersPerColor = 2;
constexpr int splashFrame = 2;

}  // namespace

ColorsExpView::ColorsExpView() : paint(ui->child("paint")) {
    // The next painting may hang only after the old one's 400 ms exit, so hangPainting() asks the
    // question itself.
    asksOnPresenting = false;
    paint.setOpacity(0);
    startSounds(0.2, {"finalTouchSound", "paintingScrollSound", "ruinedPaintSound", "paintingOutSound"});
    addMouthForLipSync({398, 426});
}

void ColorsExpView::present(const std::string& key) {
    if (!painting) return hangPainting(key);
    SoundManager::play("paintingOutSound");
    tween(paint, 200ms).alpha(0);
    tween(painting, 400ms).x(Constants::STAGE_WIDTH + painting->width()).then([this, key] {
        painting->removeFromParent();
        hangPainting(key);
    });
}

void ColorsExpView::hangPainting(const std::string& color) {
    painting = getClip("painting");
    // For a color of "red" the label is "red1_empty" or "red2_empty".
    painting->child("monster").gotoAndStop(color + std::to_string(1 + Random::index(monstersPerColor)) + "_empty");
    painting->setPosition(ResolutionTools::pos(paintingStart));
    ui->child("paintingContainer").addChild(painting);
    tween(painting, 700ms).x(ResolutionTools::posX(paintingX));
    SoundManager::play("paintingScrollSound");
    paint.gotoAndStop(color);
    // The paint is fully in at 600 ms, just before the painting stops at 700 ms.
    tween(paint, 300ms).delay(300ms).alpha(1);
    askQuestion();
}

void ColorsExpView::celebrate() {
    SoundManager::play("finalTouchSound");
    // Each unpainted monster is followed by its painted self.
    MovieClip& monster = painting->child("monster");
    monster.gotoAndStop(monster.currentFrame() + 1);
}

void ColorsExpView::skip() {
    painting->child("splash").gotoAndPlay(splashFrame);
    SoundManager::play("ruinedPaintSound");
}

}  // namespace kz
