#include "app/activities/KivoBubble.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/activities/mechanics/WordPicture.h"
#include "app/model/languages/TranslationManager.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"
#include "app/utils/global.h"

namespace kz {
namespace {

// In design units of the art: the bubble's outer radius; how far from the middle the tail leaves the bubble, just
// outside the picture and inside its ring, and how far its tip reaches as drawn, the round end of its ring included,
// and at most; and half the width of the tail where it leaves the bubble. Only the part of the tail beyond where it
// leaves is drawn longer or shorter, so that its white runs on from the bubble's and its edges from the ring at every
// length.
constexpr double bodyRadius = 66, tailBase = 56, tipReach = 136, longestReach = 238, tailHalfWidth = 20;
// How far at most from the middle a tail reaches that passes over something on its way.
constexpr double overReach = 160;
// How far short of the lips a tail to a mouth stops.
constexpr double lipsGap = 3;
// The shortest tail worth showing, beyond the bubble's edge.
constexpr double shortestTail = 8;

}  // namespace

KivoBubble::KivoBubble(const std::string& item, int level, bool said)
    : voice(level == 3 ? "kivobook-soundlong-" + TranslationManager::getTranslation(item) : "kivobook-" + item),
      art(global::getMCInterface("kivoBubble")) {
    name = item;
    MovieClip& picture = art->child("illuContainer");
    picture.addChild(fittedWordPicture(item, {80, 80}));
    if (said) art->setPosition(Point{} - picture.position());
    addChild(art);
    alpha = 0;
    tween(this, 300ms).alpha(1);
}

void KivoBubble::speak(bool withMouth) const {
    if (withMouth) SoundManager::startComputingSound(voice);
    SoundManager::play(voice);
}

void KivoBubble::dismiss() {
    close();
    removeFromParent();
    SoundManager::stop(voice);
}

Point KivoBubble::middle() const {
    return art->child("illuContainer").localToGlobal({});
}

double KivoBubble::radius() const {
    const Matrix toStage = art->stageMatrix();
    const Point unit = toStage.map({1, 0}) - toStage.map({});
    return ResolutionTools::posX(bodyRadius) * unit.length();
}

void KivoBubble::resize(double part) {
    MovieClip& holder = art->child("illuContainer");
    const Point middle = art->localToGlobal(holder.position());
    art->scaleX = art->scaleY = part;
    for (const auto& picture : holder.children()) {
        picture->scaleX *= drawnPart / part;
        picture->scaleY *= drawnPart / part;
    }
    drawnPart = part;
    const Point moved = globalToLocal(middle) - globalToLocal(art->localToGlobal(holder.position()));
    art->x += moved.x;
    art->y += moved.y;
}

void KivoBubble::hideTail() {
    art->child("tail").visible = false;
}

double KivoBubble::longestTail() const {
    return radius() / bodyRadius * longestReach;
}

void KivoBubble::pointAt(Rect speaker) {
    const Point from = middle();
    const double scale = radius() / ResolutionTools::posX(bodyRadius);
    // The tail's sides must stay off the speaker too, so it ends that far short of the nearest point.
    const double room = (speaker.clamp(from) - from).length() - ResolutionTools::posX(tailHalfWidth) * scale;
    if (speaker.center() == from) return hideTail();
    // It stops short of the speaker's face. However near the bubble is, a tail shows who says it, at least the
    // shortest worth showing.
    const double shortest = radius() + ResolutionTools::posX(shortestTail) * scale;
    reachTo(speaker.center(), std::max(shortest, room));
}

void KivoBubble::sayFrom(Point mouth, bool shortTail, std::optional<Rect> lips) {
    const double scale = radius() / ResolutionTools::posX(bodyRadius);
    // Given the lips, the tip rests at their corner on the bubble's side, level with the mouth, rather than across the
    // smile or up through the chin into a mouth that opens down toward it.
    if (lips) {
        const double gap = ResolutionTools::posX(lipsGap) * scale;
        mouth = {middle().x < lips->center().x ? lips->x - gap : lips->right() + gap, mouth.y};
    }
    if (mouth == middle()) return hideTail();
    double reach = (mouth - middle()).length();
    if (shortTail) reach = std::min(reach, ResolutionTools::posX(overReach) * scale);
    reachTo(mouth, std::max(radius() + ResolutionTools::posX(shortestTail) * scale, reach));
}

void KivoBubble::hangFrom(Rect button) {
    // The button is round: the tip ends on its rim, whichever way it comes.
    const double rim = std::min(button.width, button.height) / 2;
    reachTo(button.center(), (button.center() - middle()).length() - rim);
}

void KivoBubble::reachTo(Point aim, double reach) {
    MovieClip& tail = art->child("tail");
    const double scale = radius() / ResolutionTools::posX(bodyRadius);
    reach = std::min(reach, longestTail());
    tail.visible = reach >= radius() + ResolutionTools::posX(shortestTail) * scale;
    if (!tail.visible) return;
    // In the art's own space, which a mirrored holder may have turned round.
    const Point way = art->globalToLocal(aim) - tail.position();
    tail.rotation = std::atan2(way.y, way.x) * 180 / std::numbers::pi;
    // Drawn longer or shorter beyond where it leaves the bubble.
    const double base = ResolutionTools::posX(tailBase) * scale;
    tail.child("reach").scaleX = (reach - base) / (ResolutionTools::posX(tipReach - tailBase) * scale);
}

}  // namespace kz
