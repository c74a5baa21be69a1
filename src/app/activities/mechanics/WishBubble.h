#pragma once

#include "runtime/display/MovieClip.h"

namespace kz {

// A bubble of the decor, with a child `illuContainer`, in which a character shows the word that it wants.
class WishBubble {
public:
    // The picture is fitted into `box`, in design units.
    WishBubble(Owner& owner, MovieClip& bubble, Size box) : owner(owner), bubble(bubble), box(box) {
        bubble.setOpacity(0);
    }

    void show(const std::string& key, Seconds delay = 0s);
    void hide() { owner.tween(bubble, 200ms).alpha(0); }
    [[nodiscard]] const MovieClip& clip() const { return bubble; }

private:
    Owner& owner;
    MovieClip& bubble;
    Size box;
};

}  // namespace kz
