#include "app/activities/seaAnimals/exp/SeaAnimalsExpView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/activities/PersonRig.h"
#include "app/sound/SoundManager.h"
#include "app/utils/Misc.h"
#include "app/utils/ResolutionTools.h"

namespace kz {
namespace {

// Luke in the scene, and how far his head leans on along his body as he swims, about his neck (as he is drawn).
constexpr Point lukeAt{428, 568};
constexpr double lukeScale = 0.8;
constexpr double lukeHeadTilt = 25;
constexpr double lukeNeck = 200;
// His mouth, turned with his head about his neck.
const Point lukeMouth = [] {
    const double angle = lukeHeadTilt * std::numbers::pi / 180;
    const double fromNeck = lukeNeck - personMouthHeight;
    return Point{lukeAt.x - fromNeck * std::sin(angle) * lukeScale,
                 lukeAt.y - (lukeNeck - fromNeck * std::cos(angle)) * lukeScale};
}();
constexpr Seconds flashFade = 250ms;
// Where the photo is shown once out of the camera: above it and ahead of him, clear of the animal, his head and the
// buttons at the top of the screen.
constexpr Point photoFromCamera{190, -170};
constexpr Seconds photoShown = 450ms;
constexpr Seconds photoRise = 300ms;
// How small the photo is as it leaves Luke's camera.
constexpr double photoStartScale = 0.2;
// Once seen, the photo goes into the bag at his belt, growing small, and is gone inside: it first sinks straight down
// ahead of him to below the bag, then slides back up to the bag under his body, so that it never crosses his face.
constexpr Seconds photoSinks = 150ms;
constexpr Seconds photoToBag = 200ms;
constexpr double photoSunkScale = 0.3;
constexpr double photoSinksBelowBag = 50;
constexpr double photoInBagScale = 0.12;
constexpr double photoInBagLow = 10;
constexpr Seconds photoInBag = 150ms;
// An animal left unnamed darts off out of sight, just before Luke swims on.
constexpr Seconds dartsOff = 1700ms;
// An animal comes in high in the water, above the speech button in the corner, and keeps that height until it has
// left the button behind; it then swims down to its place as Luke arrives, taking at least a share of the walk.
constexpr double comesInAbove = 235;
constexpr double clearOfButton = 16;
constexpr double swimsDownFor = 0.15;
// Its photo taken, it swims up and away into the blue before Luke swims on, so that it never drifts back under him.
constexpr Seconds swimsAwayAfter = 450ms;
constexpr Seconds swimsAway = 450ms;
constexpr double swimsUp = 60;

}  // namespace

SeaAnimalsExpView::SeaAnimalsExpView() : WalkingView(seaSwim) {
    startSounds(1, {"photo", "sad", "dartsOff"});
    ui->child("animalPhoto").alpha = 0;
    ui->child("flash").alpha = 0;
    MovieClip& mouth = addMouthForLipSync(lukeMouth, lukeScale);
    mouth.rotation = lukeHeadTilt;
}

Ref<MovieClip> SeaAnimalsExpView::makeItem(const std::string& key) {
    auto item = getClip(key);
    item->setScale(1.2);
    return item;
}

void SeaAnimalsExpView::celebrate() {
    disposeKivoBubble();
    SoundManager::play("photo");
    MovieClip& photo = ui->child("animalPhoto");
    photo.gotoAndStop(currentItem->name);
    // The last photo's fade hid it, as the last flash's did the flash.
    photo.setOpacity(1);
    // It comes out of the front of Luke's camera, ahead of his chin, and is shown just above it.
    const Point camera = partOfLuke("camera", photo);
    photo.setPosition(partOfLuke("lens", photo));
    photo.setScale(photoStartScale);
    tween(photo, photoRise, Replace::all)
        .x(camera.x + ResolutionTools::posX(photoFromCamera.x))
        .y(camera.y + ResolutionTools::posY(photoFromCamera.y))
        .scale(1)
        .ease(Ease::quadOut);
    // The flash lights up at the camera's lens alone, ahead of him, never under his chin.
    MovieClip& flash = ui->child("flash");
    flash.setPosition(partOfLuke("lens", flash));
    flash.setOpacity(1);
    tween(flash, flashFade).alpha(0);
    delayedCall(
        photo, photoShown,
        [this, &photo] {
            tween(photo, photoSinks, Replace::all)
                .y(partOfLuke("photoBag", photo).y + ResolutionTools::posY(photoSinksBelowBag))
                .scale(photoSunkScale)
                .ease(Ease::quadIn)
                .then([this, &photo] {
                    // Where the bag is as he cheers, in the photo's space: the photo goes in low, under his chin.
                    const Point bag = partOfLuke("photoBag", photo);
                    tween(photo, photoToBag, Replace::all)
                        .x(bag.x)
                        .y(bag.y + ResolutionTools::posY(photoInBagLow))
                        .scale(photoInBagScale)
                        .ease(Ease::quadIn);
                    tween(photo, photoInBag, Replace::none).delay(photoToBag).alpha(0);
                });
        },
        Replace::none);
    // Its shadow fades with it.
    tween(currentItem->child("body"), swimsAway)
        .delay(swimsAwayAfter)
        .y(-ResolutionTools::posY(swimsUp))
        .ease(Ease::quadIn);
    tween(currentItem, swimsAway).delay(swimsAwayAfter).alpha(0).ease(Ease::quadIn);
    react("right");
}

Point SeaAnimalsExpView::partOfLuke(std::string_view name, const DisplayObject& in) {
    std::vector<DisplayObject*> parts;
    Misc::collectShown(ui->child("character"), {name}, parts);
    if (parts.empty()) return in.position();
    return in.parent()->globalToLocal(parts.front()->stageBounds().center());
}

void SeaAnimalsExpView::comingIn(Seconds walk, double distance) {
    MovieClip& body = currentItem->child("body");
    body.y = -ResolutionTools::posY(comesInAbove);
    // How much of the walk it takes until its right side has passed the button's left one: the walk is even.
    const DisplayObject& space = *currentItem->parent();
    const double unit = space.localToGlobal({1, 0}).x - space.localToGlobal({0, 0}).x;
    const double clearAt = soundTool->stageBounds().x - ResolutionTools::posX(clearOfButton);
    const double toGo = currentItem->stageBounds().right() - clearAt;
    const double high = distance > 0 ? std::clamp(toGo / (distance * unit), 0.0, 1 - swimsDownFor) : 0;
    tween(body, walk * (1 - high)).delay(walk * high).y(0).ease(Ease::sineInOut);
    if (auto* shadow = currentItem->find<DisplayObject>("shadow")) {
        // Its shadow lies at the foot of its drawing, not of its picture's box, which leaves room under a shell or a
        // crab: it rests on the sand rather than float over it.
        shadow->y = body.localBounds().bottom() * body.scaleY - emptyBelow(body);
        const double dark = shadow->alpha;
        shadow->setOpacity(0);
        tween(*shadow, walk * (1 - high)).delay(walk * high).alpha(dark);
    }
}

void SeaAnimalsExpView::skip() {
    disposeKivoBubble();
    // The diver only shrugs it off (the speaking view turns his face): nobody cries over a creature nobody named.
    SoundManager::play("sad");
    SoundManager::play("dartsOff");
    runsOff(*currentItem, dartsOff);
}

}  // namespace kz
