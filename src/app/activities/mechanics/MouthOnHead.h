#pragma once

#include "runtime/display/MovieClip.h"

namespace kz {

// Keeps a lip-sync mouth on the face of a character whose poses move, turn or lift its head: each frame the mouth,
// a child of the character, goes to where its shown `head` has its mouth. With no head shown (a face drawn apart,
// or none in this pose) it stays where it was.
class MouthOnHead {
public:
    // Watches, as `owner`. `inHead` is where the mouth lies in the head's own design units.
    MouthOnHead(Owner& owner, MovieClip& character, MovieClip& mouth, Point inHead);

    void place();

private:
    MovieClip& character;
    MovieClip& mouth;
    Point inHead;
};

}  // namespace kz
