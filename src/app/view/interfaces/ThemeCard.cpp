/*
 * Fills the named slots of a theme card from the theme's pictures and name, and moves the mask
 * that shows its progress.
 */
#include "app/view/interfaces/ThemeCard.h"

#include "app/assets/SWFAssetsManager.h"
#include "app/model/ActivityContent.h"
#include "runtime/core/Text.h"
#include "runtime/text/TextField.h"

namespace kz::ThemeCard {
namespace {

void fill(MovieClip& slot, const std::string& picture) {
    // Emptied first, so a card that is used again doesn't stack its pictures.
    slot.removeChildren();
    slot.addChild(SWFAssetsManager::getImage(picture, SWFAssetsManager::InterfaceAssets));
}

}  // namespace

void showCharacter(MovieClip& card, const std::string& theme) {
    fill(card.child("characterContainer"), theme + "_perso");
}

void showIcon(MovieClip& card, const std::string& theme) {
    fill(card.child("themeIcon"), theme + "_theme");
}

void showName(MovieClip& card, const std::string& theme) {
    card.textField("title").setText(Text::upper(ActivityContent::getCharacterName(theme)));
}

void updateProgressBar(MovieClip& card, int percent) {
    constexpr double barWidth = 184;
    // 50 percent puts the mask at 92; the percentage isn't clamped, so callers keep it within 0 to
    // 100.
    card.child("scores.starProgressBar.progressMask").x = percent * barWidth / 100;
}

}  // namespace kz::ThemeCard
