#include "app/activities/KivoBubble.h"

#include "app/activities/mechanics/WordPicture.h"
#include "app/model/languages/TranslationManager.h"
#include "app/sound/SoundManager.h"
#include "app/utils/global.h"

namespace kz {

KivoBubble::KivoBubble(const std::string& item, int level, bool said)
    : voice(level == 3 ? "kivobook-soundlong-" + TranslationManager::getTranslation(item) : "kivobook-" + item) {
    name = item;
    const auto art = global::getMCInterface(said ? "kivoBubbleBeside" : "kivoBubble");
    art->child("illuContainer").addChild(fittedWordPicture(item, {80, 80}));
    addChild(art);
    alpha = 0;
    tween(this, 300ms).alpha(1);
}

void KivoBubble::speak() const {
    SoundManager::play(voice);
}

void KivoBubble::dismiss() {
    close();
    removeFromParent();
    SoundManager::stop(voice);
}

}  // namespace kz
