#include "app/activities/mechanics/MemoryCard.h"

namespace kz {
namespace {

constexpr Seconds halfTurn = 110ms;
constexpr Filter foundGlow{.color = 0xffd83d, .alpha = 0.95, .blur = 16, .strength = 2.5};

}  // namespace

MemoryCard::MemoryCard(const Ref<MovieClip>& cardArt, const Ref<DisplayObject>& face, std::string key, Kind kind,
                       bool rectoVerso)
    : word(std::move(key)), isSoundCard(kind == Kind::sound), art(cardArt), rectoVerso(rectoVerso) {
    name = word + (isSoundCard ? "-sound" : kind == Kind::image ? "-image" : "-image2");
    touchChildren = false;
    handCursor = true;
    addChild(art);
    if (!rectoVerso) art->child("turning.back").gotoAndStop(isSoundCard ? "sound" : "image");
    art->child("turning.containerIllu").addChild(face);
    show(false);
}

void MemoryCard::show(bool faceUp) {
    MovieClip& turning = art->child("turning");
    if (!rectoVerso) {
        turning.child("back").visible = !faceUp;
        return;
    }
    turning.child("imageCard").gotoAndStop(faceUp ? "recto" : "verso");
    turning.child("containerIllu").visible = faceUp;
}

void MemoryCard::celebrate() {
    // The glow is the turning card's own, and comes as the card leaps, face up: the card and its glow leap as one
    // picture, made once, rather than glowing afresh round each size that the card turns or leaps through.
    tween(art->child("turning"), 180ms, Replace::none)
        .delay(2 * halfTurn)
        .onStart([this] { art->child("turning").filters = {foundGlow}; })
        .scale(1.18)
        .ease(Ease::quadOut)
        .next(260ms)
        .scale(1)
        .ease(Ease::quadIn);
}

void MemoryCard::turn(bool faceUp) {
    MovieClip& turning = art->child("turning");
    tween(turning, halfTurn)
        .scaleX(0)
        .ease(Ease::quadIn)
        .then([this, faceUp] { show(faceUp); })
        .next(halfTurn)
        .scaleX(1);
}

}  // namespace kz
