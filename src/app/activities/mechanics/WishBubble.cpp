#include "app/activities/mechanics/WishBubble.h"

#include "app/activities/mechanics/WordPicture.h"

namespace kz {

void WishBubble::show(const std::string& key, Seconds delay) {
    MovieClip& holder = bubble.child("illuContainer");
    holder.removeChildren();
    holder.addChild(fittedWordPicture(key, box));
    owner.tween(bubble, 500ms).delay(delay).alpha(1);
}

}  // namespace kz
