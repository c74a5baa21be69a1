#include "app/activities/winterSports/exp/WinterSportsExpView.h"

#include "app/activities/PersonRig.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"

namespace kz {
namespace {

using ResolutionTools::posX;
using ResolutionTools::posY;

// Oliver stands there on his skis, at that scale.
constexpr Point skierAt{660, 430};
constexpr double skierScale = 0.86;
// A new thing stands below the screen, in his way; the ride brings it up to him.
constexpr Point newItemAt{660, 1160};
// After a fall he gets up and rides on at once, so the next thing comes up from just below the screen, as he takes up
// his ride this many frames into it: the rest of the ride brings it up the shorter way.
constexpr int rideStarts = 2, rideOnFrom = 30;
constexpr Point nextItemAt{660, 952};
// The slope scrolls by this much in each stretch; its picture repeats every `repeat`, and is moved back by that once
// it has scrolled beyond `rewindBelow`.
constexpr int stretch = 1000;
constexpr Seconds stretchTime = 2s;
constexpr int repeat = 1536;
constexpr int rewindBelow = -2304;
constexpr Seconds mouthAwayOnRide = 1500ms;
constexpr Seconds fadeOut = 500ms;
// From the skip until he stands again after his fall: he looks puzzled, with a mouth of his own, and the lip-sync
// mouth comes back once his face is where it belongs. The thing he fell over goes as he gets up.
constexpr Seconds puzzledFor = 1400ms;
constexpr Seconds thingGoesAfterFall = 1s;
// From his fall until he stands again.
constexpr Seconds fallTime = 1167ms;

}  // namespace

WinterSportsExpView::WinterSportsExpView()
    : character(ui->child("character")), background(ui->child("background")), itemSprite(make<Sprite>()) {
    startSounds(0.5, {"fall", "ski"});
    addMouthForLipSync(mouthOfPerson(skierAt, skierScale), 0.59);
    // Under Oliver: the thing he rides past goes behind him.
    itemSprite->name = "items";
    ui->addChildAt(itemSprite, ui->indexOf(background) + 1);
    asksOnPresenting = false;
    character.on("START").add(this, [this] { scroll(); });
    character.on("FINISHED").add(this, [this] { cameToRest(); });
}

void WinterSportsExpView::present(const std::string& key) {
    hideMouth(mouthAwayOnRide);
    SoundManager::play("ski");
    fall.cancelAll();
    character.on("FALL").remove(&fall);
    // A thing that he fell over is still there: it goes as he rides on past it.
    if (currentItem && currentItem->alpha > 0) tween(currentItem, fadeOut).alpha(0);
    currentItem = getClip("item");
    currentItem->gotoAndStop(key);
    // Its shadow under what is drawn of it: some pictures end well above their box.
    currentItem->child("shadow").y -= emptyBelow(currentItem->child("thing"));
    currentItem->setPosition(ResolutionTools::pos(ridingOn ? nextItemAt : newItemAt) - Point{0, itemSprite->y});
    itemSprite->addChild(currentItem);
    if (ridingOn) {
        character.gotoAndPlay(rideStarts + rideOnFrom);
    } else {
        character.gotoAndPlay(rideStarts);
    }
    ridingOn = false;
}

void WinterSportsExpView::scroll() {
    if (background.y < posY(rewindBelow)) background.y += posY(repeat);
    tween(background, stretchTime).y(background.y - posY(stretch)).ease(Ease::linear).then([this] { scroll(); });
    tween(itemSprite, stretchTime).y(itemSprite->y - posY(stretch)).ease(Ease::linear);
}

void WinterSportsExpView::stopScroll() {
    ridingOn = false;
    killTweens(background);
    killTweens(itemSprite);
}

void WinterSportsExpView::cameToRest() {
    stopScroll();
    // After a fall nothing is asked until the next thing: the button stays grey, and the fall is heard out.
    if (target().empty()) return;
    SoundManager::stopPlaying("fall");
    activateSoundTool();
    askQuestion();
}

void WinterSportsExpView::celebrate() {
    disposeKivoBubble();
    inactivateSoundTool();
    if (currentItem) tween(currentItem, fadeOut).alpha(0);
}

void WinterSportsExpView::skip() {
    inactivateSoundTool();
    // "Oops": his face is his own as he rides into the thing and falls.
    hideMouth();
    showMood(Mood::puzzled, nullptr, puzzledFor);
    fall.after(puzzledFor, [this] { showMouth(); });
    character.on("FALL").addOnce(&fall, [this] {
        character.gotoAndPlay("fall");
        SoundManager::play("fall");
        fall.after(thingGoesAfterFall, [this] {
            if (currentItem) tween(currentItem, fadeOut).alpha(0);
        });
        // Up again, he rides on towards the next thing rather than wait on an empty slope.
        fall.after(fallTime, [this] {
            scroll();
            ridingOn = true;
        });
    });
    character.gotoAndPlay(rideStarts);
}

void WinterSportsExpView::finish() {
    ExpView::finish();
    stopScroll();
    character.gotoAndStop(1);
}

}  // namespace kz
