#include "app/activities/mechanics/WishBubble.h"

#include "app/activities/mechanics/WordPicture.h"

namespace kz {

void WishBubble::show(const std::string& key, Seconds delay) {
    MovieClip& holder = bubble.child("illuContainer");
    holder.removeChildren();
    const auto picture = fittedWordPicture(key, box);
    picture->name = key;
    holder.addChild(picture);
    // Whole within a moment, so that the wish is plain before the microphone listens for it.
    owner.tween(bubble, 200ms).delay(delay).alpha(1);
}

}  // namespace kz
