#include "app/activities/supermarket/comp/SupermarketCompController.h"

#include <algorithm>

#include "app/model/ActivityContent.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"

namespace kz {
namespace {

constexpr Seconds posterFadeIn = 500ms;
constexpr Seconds mouthAway = 1400ms;
// From the last thing of a poster to the next poster: at once in free play, with the next target otherwise.
constexpr Seconds nextPosterAtLevel1 = 10ms;
constexpr Seconds nextTargetAfter = 1500ms;

constexpr int supermarketSlots = 5;

const StickerPosterRules rules{
    .inOrder = false,
    .slots = supermarketSlots,
    .fewestShared = 1,
    .mostShared = 4,
    .takesAllBelow = 3,
    .decoysMixed = false,
    .stickerMotion = StickerPosterRules::Motion::fade,
    .dragVolume = 1,
    .nextTargetAfter = nextTargetAfter,
    .refillsAtOnce = true,
    .voiceAtLevel2 = 0s,
    .voiceAtLevel3 = 0s,
};

// Linda's mouth, in the decor's units, where the screen shows enough of the shop on her left.
constexpr Point lindaMouth{282, 578};
// How much room the hint beside her face needs between her mouth and the screen's left edge.
constexpr double roomBesideHer = 197;
// Where she has to come nearer the stand for it, the stand and the cards on it come a share of her way, the first
// card most and the last least, so that they stay clear of her and of the screen's right edge.
constexpr double stallShare = 0.2;
constexpr double firstCardShare = 0.9, lastCardShare = 0.3;

// How far right of where the decor draws her Linda stands, in the decor's units: on a wide screen, nothing moves.
double lindaWalk() {
    return std::max(0.0, ResolutionTools::seenSpan().first + roomBesideHer - lindaMouth.x);
}

// The rules, with the things of each poster in the order in which its clip of pictures has them.
StickerPosterRules supermarketRules() {
    StickerPosterRules withPosters = rules;
    const auto& words = ActivityContent::themeWords();
    const std::size_t posters = ActivityView::getClip("poster")->labels().size();
    for (std::size_t number = 1; number <= posters; ++number) {
        auto& keys = withPosters.posters.emplace_back();
        for (const std::string& label : ActivityView::getClip("poster" + std::to_string(number) + "assets")->labels()) {
            if (std::ranges::find(words, label) != words.end()) keys.push_back(label);
        }
    }
    return withPosters;
}

}  // namespace

SupermarketCompModel::SupermarketCompModel() : StickerPosterModel(supermarketRules(), ActivityContent::themeWords()) {}

SupermarketCompView::SupermarketCompView() : StickerPosterView(supermarketRules(), "drag") {
    startSounds(0.5, {"happy", "unhappy", "drag"});
    const double walk = lindaWalk();
    ui->child("char").x += ResolutionTools::posX(walk);
    ui->child("stall").x += ResolutionTools::posX(walk * stallShare);
    for (int slot = 0; slot < supermarketSlots; ++slot) {
        const double share = firstCardShare + (lastCardShare - firstCardShare) * slot / (supermarketSlots - 1);
        ui->child("sticker" + std::to_string(slot + 1)).x += ResolutionTools::posX(walk * share);
    }
    addMouthForLipSync({lindaMouth.x + walk, lindaMouth.y}, 0.72);
}

void SupermarketCompView::showPoster(int number, const std::vector<std::string>& keys) {
    MovieClip& container = ui->child("pictureContainer");
    // The last poster stays under the new one as it fades in, its frame empty.
    while (container.numChildren() > 1) container.childAt(0).removeFromParent();
    for (const auto& asset : posterAssets) asset->removeFromParent();
    posterAssets.clear();

    currentPicture = getClip("poster");
    currentPicture->gotoAndStop("poster" + std::to_string(number));
    currentPicture->touchable = false;
    const std::string assets = "poster" + std::to_string(number) + "assets";
    for (const std::string& key : keys) {
        auto shadow = getClip(assets);
        shadow->gotoAndStop(key + "_shadow");
        shadow->name = key + "_shadow";
        auto picture = getClip(assets);
        picture->gotoAndStop(key);
        picture->name = key;
        picture->alpha = 0;
        for (const auto& asset : {shadow, picture}) {
            currentPicture->addChild(asset);
            posterAssets.push_back(asset);
        }
    }
    currentPicture->alpha = 0;
    tween(currentPicture, posterFadeIn).alpha(1);
    container.addChild(currentPicture);
    zones.emplace_back(ui->child("activeZone"));
}

void SupermarketCompView::showPlaced(const std::string& key) {
    currentPicture->child(key).alpha = 1;
    currentPicture->child(key + "_shadow").alpha = 0;
}

Ref<MovieClip> SupermarketCompView::makeSticker(const std::string& key) {
    auto sticker = getClip("sticker");
    sticker->gotoAndStop(key);
    return sticker;
}

void SupermarketCompView::putInSlot(int slot, const Ref<MovieClip>& sticker) {
    ui->child("sticker" + std::to_string(slot + 1)).addChild(sticker);
}

void SupermarketCompView::reacted(bool good) {
    react(ui->child("char"), good ? "goodAnswer" : "wrongAnswer", good ? "happy" : "unhappy", mouthAway);
}

void SupermarketCompView::posterLeaves(std::function<void()> gone) {
    delayedCall(this, level == 1 ? nextPosterAtLevel1 : nextTargetAfter, std::move(gone));
}

void SupermarketCompView::hoverChanged(DisplayObject&, bool hovered) {
    ui->child("rolloverPoster").visible = hovered;
}

}  // namespace kz
