#include "app/activities/mechanics/MemoryCard.h"

namespace kz {
namespace {

constexpr Seconds halfTurn = 110ms;

}  // namespace

MemoryCard::MemoryCard(const Ref<MovieClip>& cardArt, const Ref<MovieClip>& icons, std::string key, Kind kind)
    : word(std::move(key)), isSoundCard(kind == Kind::sound), art(cardArt) {
    name = word + (isSoundCard ? "-sound" : kind == Kind::image ? "-image" : "-image2");
    touchChildren = false;
    handCursor = true;
    addChild(art);
    art->child("turning.back").gotoAndStop(isSoundCard ? "sound" : "image");
    icons->gotoAndStop(isSoundCard ? "sound" : word);
    art->child("turning.containerIllu").addChild(icons);
}

void MemoryCard::turn(bool faceUp) {
    MovieClip& turning = art->child("turning");
    tween(turning, halfTurn)
        .scaleX(0)
        .ease(Ease::quadIn)
        .then([&turning, faceUp] { turning.child("back").visible = !faceUp; })
        .next(halfTurn)
        .scaleX(1);
}

}  // namespace kz
