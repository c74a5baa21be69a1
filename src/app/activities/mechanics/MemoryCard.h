#pragma once

#include "runtime/display/MovieClip.h"

namespace kz {

// One card of a memory game. In its art, `turning` holds `containerIllu` and over it `back`, with the labels "image"
// and "sound".
class MemoryCard : public Sprite {
public:
    enum class Kind { image, image2, sound };

    MemoryCard(const Ref<MovieClip>& cardArt, const Ref<MovieClip>& icons, std::string key, Kind kind);

    void clickCard() { turn(true); }
    void unclickCard() { turn(false); }

    const std::string word;
    const bool isSoundCard;

private:
    void turn(bool faceUp);

    Ref<MovieClip> art;
};

}  // namespace kz
