#include "app/activities/costumes/exp/CostumesExpView.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "app/model/constants/Constants.h"
#include "app/sound/SoundManager.h"
#include "app/utils/Misc.h"
#include "app/utils/ResolutionTools.h"
#include "runtime/core/Random.h"

namespace kz {
namespace {

using ResolutionTools::posX;
using ResolutionTools::posY;

// In design units; the belt's picture repeats every 100.
constexpr Point modelStart{1572, 674};
constexpr int elfX = 796;
constexpr int presentingStep = -600;
constexpr int wrappedStep = -300;
// In the units of the presents' container: the elf's raised hand, where he holds the present, and the chute above it.
constexpr Point giftInHand{418, 208};
constexpr int chuteY = 22;
constexpr int sleighX = 868;
constexpr int sleighY = 123;
constexpr double presentScale = 0.7;

constexpr int giftPictures = 6;
constexpr Seconds beltWaitsForTheGift = 2s;
// As he lowers his hand: his glad reaction lasts as long.
constexpr Seconds giftLeaves = 2500ms;
// Skipped, the costume rides on along the belt towards the elf and fades as one picture before it reaches him.
// A whole number of the belt's slats, so that the belt's picture lands where it started.
constexpr int skippedRide = -200;
constexpr Seconds skippedRides = 700ms;
constexpr Seconds skippedFadeDelay = 100ms;
constexpr Seconds skippedFades = 500ms;
constexpr Seconds sorryFace = 1100ms;

// The frame of a present's picture: there is none below 1.
int giftFrame(int gift) {
    return std::max(1, gift);
}

// The present in his hand, which the arm's motion carries.
MovieClip& heldGift(MovieClip& character) {
    std::vector<DisplayObject*> found;
    Misc::collectShown(character, {"gift"}, found);
    if (found.empty()) throw std::runtime_error("The elf holds no present in " + character.path());
    return dynamic_cast<MovieClip&>(*found.front());
}

}  // namespace

CostumesExpView::CostumesExpView() : belt(*this, ui->child("treadmill")), character(ui->child("character")) {
    startSounds(1, {"lutin_happy", "lutin_unhappy", "gift_traineau"});
    addMouthForLipSync({445, 496});
}

const DisplayObject& CostumesExpView::presented() const {
    if (currentModel && currentModel->parent()) return *currentModel;
    return character;
}

void CostumesExpView::present(const std::string& key) {
    activateSoundTool();
    currentModel = getClip("model");
    currentModel->gotoAndStop(key);
    currentModel->name = key;
    currentModel->setPosition(ResolutionTools::pos(modelStart));
    ui->child("itemContainer").addChild(currentModel);
    tween(currentModel, 1s).x(posX(elfX)).ease(Ease::linear);
    belt.stepBy(presentingStep, 1s);
}

void CostumesExpView::celebrate() {
    inactivateSoundTool();
    const Ref<MovieClip> wrapped = currentModel;
    tween(wrapped, 500ms).alpha(0).then([wrapped] { wrapped->removeFromParent(); });
    // The glad label lasts 150 frames, with a mouth of its own.
    react("goodAnswer", 2550ms);
    rdmGift = Random::index(giftPictures);
    heldGift(character).gotoAndStop(giftFrame(rdmGift));
    SoundManager::play("lutin_happy");
    after(beltWaitsForTheGift, [this] { belt.stepBy(wrappedStep, giftLeaves - beltWaitsForTheGift); });
    after(giftLeaves, [this, gift = rdmGift] { sendGiftToSleigh(gift); });
}

void CostumesExpView::sendGiftToSleigh(int gift) {
    const Ref<MovieClip> present = getClip("gift");
    present->gotoAndStop(giftFrame(gift));
    present->setScale(Constants::RETINA_AVAILABLE ? presentScale : presentScale / 2);
    present->setPosition(ResolutionTools::pos(giftInHand));
    ui->child("giftContainer").addChild(present);
    // From his hand up onto the chute, then along it and down into the sleigh.
    tween(present, 400ms).y(posY(chuteY)).ease(Ease::quadOut).then([this, present] {
        tween(present, 2600ms).x(posX(sleighX)).ease(Ease::linear).then([this, present] {
            tween(present, 300ms).y(posY(sleighY)).ease(Ease::cubicIn).then([present] {
                present->removeFromParent();
                SoundManager::play("gift_traineau");
            });
        });
    });
}

void CostumesExpView::skip() {
    // Nothing is judged until the next costume comes, so the button waits for it too.
    inactivateSoundTool();
    react("wrongAnswer", sorryFace);
    // It goes as he sighs.
    const Ref<MovieClip> skipped = currentModel;
    killTweens(skipped);
    skipped->cacheAsBitmap = true;
    tween(skipped, skippedRides).x(skipped->x + posX(skippedRide)).ease(Ease::linear).then([skipped] {
        skipped->removeFromParent();
    });
    tween(skipped, skippedFades, Replace::properties).delay(skippedFadeDelay).alpha(0);
    belt.stepBy(skippedRide, skippedRides);
    SoundManager::play("lutin_unhappy");
}

}  // namespace kz
