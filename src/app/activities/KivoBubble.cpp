#include "app/activities/KivoBubble.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/activities/mechanics/WordPicture.h"
#include "app/model/languages/TranslationManager.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"
#include "app/utils/global.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/BitmapData.h"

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
// The radius of the cream inside the ring, and how far within it all that is drawn of the picture stays.
constexpr double innerRadius = 59, pictureMargin = 2.5;
// Pixels fainter than this, of 255, are not counted as drawn: the faint fringe of a soft edge.
constexpr std::uint32_t drawnAlpha = 8;
// The longer side, in pixels, at which a picture is drawn to find where its drawing reaches.
constexpr double measuredSide = 512;

// Where the drawing of a picture is, in its own units: the middle of the box round what is drawn, and how far from that
// middle the furthest drawn pixel reaches.
std::pair<Point, double> drawnCircle(const Ref<DisplayObject>& picture) {
    const Rect box = picture->localBounds();
    if (box.isEmpty()) return {box.center(), 0};
    const double scale = measuredSide / std::max(box.width, box.height);
    BitmapData pixels(std::max(1, toInt(std::ceil(box.width * scale))),
                      std::max(1, toInt(std::ceil(box.height * scale))));
    pixels.draw(picture, Matrix::translation(box.topLeft() * -1).then(Matrix::scaling(scale, scale)));
    const auto drawn = [&](int x, int y) { return (pixels.pixel(x, y) >> 24) > drawnAlpha; };
    const Rect seen = pixels.opaqueBounds(drawnAlpha);
    if (seen.isEmpty()) return {box.center(), 0};
    const Point middle = seen.center();
    double furthest = 0;
    for (int y = toInt(seen.y); y < toInt(seen.bottom()); ++y) {
        for (int x = toInt(seen.x); x < toInt(seen.right()); ++x) {
            // The pixel's far corner from the middle.
            if (drawn(x, y)) {
                furthest = std::max(furthest, std::hypot(std::max(std::abs(x - middle.x), std::abs(x + 1 - middle.x)),
                                                         std::max(std::abs(y - middle.y), std::abs(y + 1 - middle.y))));
            }
        }
    }
    return {box.topLeft() + middle * (1 / scale), furthest / scale};
}

// The picture in a holder that centres what is drawn of it on the holder's origin, made larger or smaller so that its
// furthest drawn pixel is that far from it: every picture fills the ring alike, whether it was drawn small or large.
Ref<Sprite> fittedInCircle(const Ref<DisplayObject>& picture, double radius) {
    auto holder = make<Sprite>();
    holder->addChild(picture);
    const auto [middle, reach] = drawnCircle(holder);
    const double scale = reach > 0 ? radius / reach : 1.0;
    holder->setScale(scale);
    holder->setPosition(middle * -scale);
    holder->touchChildren = false;
    return holder;
}

}  // namespace

KivoBubble::KivoBubble(const std::string& item, int level, bool said, Ref<DisplayObject> shown, double size)
    : voice(level == 3 ? "kivobook-soundlong-" + TranslationManager::getTranslation(item) : "kivobook-" + item),
      art(global::getMCInterface("kivoBubble")),
      fullSize(size) {
    name = item;
    MovieClip& picture = art->child("illuContainer");
    // The word book's picture, which the ring then draws at its own size.
    if (!shown) shown = fittedWordPicture(item, {320, 320});
    picture.addChild(fittedInCircle(shown, ResolutionTools::posX(innerRadius - pictureMargin)));
    art->scaleX = art->scaleY = fullSize;
    if (said) art->setPosition(Point{} - picture.position() * fullSize);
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
    art->scaleX = art->scaleY = part * fullSize;
    const Point moved = globalToLocal(middle) - globalToLocal(art->localToGlobal(holder.position()));
    art->x += moved.x;
    art->y += moved.y;
}

void KivoBubble::hideTail() {
    art->child("tail").visible = art->child("tailInside").visible = false;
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
    MovieClip& inside = art->child("tailInside");
    const double scale = radius() / ResolutionTools::posX(bodyRadius);
    reach = std::min(reach, longestTail());
    tail.visible = inside.visible = reach >= radius() + ResolutionTools::posX(shortestTail) * scale;
    if (!tail.visible) return;
    // In the art's own space, which a mirrored holder may have turned round.
    const Point way = art->globalToLocal(aim) - tail.position();
    tail.rotation = inside.rotation = std::atan2(way.y, way.x) * 180 / std::numbers::pi;
    // Drawn longer or shorter beyond where it leaves the bubble, its cream with its rim.
    const double base = ResolutionTools::posX(tailBase) * scale;
    tail.child("reach").scaleX = inside.child("inside").scaleX =
        (reach - base) / (ResolutionTools::posX(tipReach - tailBase) * scale);
}

}  // namespace kz
