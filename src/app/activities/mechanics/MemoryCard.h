#pragma once

#include "runtime/display/MovieClip.h"

namespace kz {

// One card of a memory game. In its art, `turning` holds `containerIllu`, which takes the face, and either over it
// `back`, with the labels "image" and "sound", or, with `rectoVerso`, `imageCard` with the labels "recto" (face up) and
// "verso" (face down).
class MemoryCard : public Sprite {
public:
    enum class Kind { image, image2, sound };

    MemoryCard(const Ref<MovieClip>& cardArt, const Ref<DisplayObject>& face, std::string key, Kind kind,
               bool rectoVerso = false);

    void clickCard() { turn(true); }
    void unclickCard() { turn(false); }
    // A card of a pair found: once face up, it leaps and glows, so that the pair is seen to be won before it fades.
    void celebrate();

    const std::string word;
    const bool isSoundCard;

private:
    void turn(bool faceUp);
    void show(bool faceUp);

    Ref<MovieClip> art;
    bool rectoVerso;
};

}  // namespace kz
