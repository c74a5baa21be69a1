/*
 * Fetches a word's image by theme and key, then crops, scales and centres it in that order, as
 * each step measures what the last one left.
 */
#include "app/activities/mechanics/WordPicture.h"

#include <algorithm>

#include "app/assets/SWFAssetsManager.h"
#include "app/model/account/AccountManager.h"
#include "app/utils/ResolutionTools.h"

namespace kz {

Ref<Bitmap> fittedWordPicture(const std::string& key, Size box) {
    Ref<Bitmap> picture = SWFAssetsManager::getImage(AccountManager::currentThemeSelected + "_big_" + key);
    picture->cropToAlpha();
    // A picture twice the box's width but no taller gets 0.5 on both axes, keeping its
    // proportions.
    picture->setScale(std::min({1.0, ResolutionTools::posX(box.width) / picture->width(),
                                ResolutionTools::posY(box.height) / picture->height()}));
    picture->setPosition({-picture->width() / 2, -picture->height() / 2});
    return picture;
}

}  // namespace kz
