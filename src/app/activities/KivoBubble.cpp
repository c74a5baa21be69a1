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

// In design units of the art: the bubble's outer radius, how far the tip of its tail reaches from the middle, and half
// the width of the tail where it leaves the bubble. The tail lies over the bubble's edge, so that the bubble's white
// runs on into it.
constexpr double bodyRadius = 66, tipReach = 132, tailHalfWidth = 20;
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

void KivoBubble::hideTail() {
    art->child("tail").visible = false;
}

void KivoBubble::pointAt(Rect speaker) {
    MovieClip& tail = art->child("tail");
    const Point from = middle();
    const double scale = radius() / ResolutionTools::posX(bodyRadius);
    // The tail's sides must stay off the speaker too, so it ends that far short of the nearest point.
    const double room = (speaker.clamp(from) - from).length() - ResolutionTools::posX(tailHalfWidth) * scale;
    const double reach = std::min(room, ResolutionTools::posX(tipReach) * scale);
    tail.visible = !speaker.contains(from) && reach >= radius() + ResolutionTools::posX(shortestTail) * scale;
    if (!tail.visible) return;
    // In the art's own space, which a mirrored holder may have turned round.
    const Point way = art->globalToLocal(speaker.center()) - tail.position();
    tail.rotation = std::atan2(way.y, way.x) * 180 / std::numbers::pi;
    // Shortened along its own length.
    tail.scaleX = reach / (ResolutionTools::posX(tipReach) * scale);
}

}  // namespace kz
