#include "app/activities/winterSports/exp/WinterSportsExpView.h"

#include "app/activities/PersonRig.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"

namespace kz {
namespace {

using ResolutionTools::posX;
using ResolutionTools::posY;

// Oliver's scale in the decor, and the height of his head's middle above his feet in the rig (its `neck`).
constexpr double skierScale = 0.86;
constexpr double neckHeight = 264;
// His lip-sync mouth rides in his head, which moves as he rides and swerves: where it goes on the rig's face, and its
// size on the screen.
constexpr Point mouthInHead{0, neckHeight - personMouthHeight};
constexpr double mouthScale = 0.59;
// A new thing stands below the screen, in his way; the ride brings it up to him.
constexpr Point newItemAt{660, 1175};
// After a skip he skis on without stopping, so the next thing comes up from just below the screen, as he takes up his
// ride this many frames into it: the rest of the ride brings it up the shorter way.
constexpr int rideStarts = 2, rideOnFrom = 30;
constexpr Point nextItemAt{660, 967};
// The slope scrolls by this much in each stretch; its picture repeats every `repeat`, and is moved back by that once
// it has scrolled beyond `rewindBelow`.
constexpr int stretch = 1000;
constexpr Seconds stretchTime = 2s;
constexpr int repeat = 1536;
constexpr int rewindBelow = -2304;
constexpr Seconds fadeOut = 500ms;
// A skip: he shrugs, then swerves aside to the left of the thing (away from the microphone), leaning into the turn,
// and the slope moves on once he is clear of it. The thing rides up past him and over the brow of the run, gone
// little more than a second after the skip; then he swerves back to the middle, before the next thing comes.
constexpr Seconds shrugTime = 450ms;
constexpr int aside = -260;
constexpr double leanDegrees = -7;
constexpr Seconds swerveTime = 450ms;
constexpr Seconds clearOfItAfter = 250ms;
constexpr Seconds overTheBrowAfter = 800ms;
constexpr Seconds swerveBackTime = 550ms;

}  // namespace

WinterSportsExpView::WinterSportsExpView()
    : character(ui->child("character")),
      background(ui->child("background")),
      itemSprite(make<Sprite>()),
      middle(character.x) {
    startSounds(0.5, {"ski"});
    MovieClip& mouth = addMouthForLipSync({}, mouthScale / skierScale);
    mouth.setPosition(ResolutionTools::pos(mouthInHead));
    character.get<Sprite>("upper.neck.head").addChild(mouth);
    // Under Oliver: the thing he rides past goes behind him.
    itemSprite->name = "items";
    ui->addChildAt(itemSprite, ui->indexOf(background) + 1);
    asksOnPresenting = false;
    character.on("START").add(this, [this] { scroll(); });
    character.on("FINISHED").add(this, [this] { cameToRest(); });
}

void WinterSportsExpView::present(const std::string& key) {
    SoundManager::play("ski");
    // A thing that was named fades as he rides on; one that was skipped has gone over the brow of the run.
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
    // Once play is over there is nothing to ask.
    if (target().empty()) return;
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
    // The unbothered face is the view's; the shrug goes with it.
    character.gotoAndPlay("shrug");
    passing.after(shrugTime, [this] {
        SoundManager::play("ski");
        tween(character, swerveTime).x(middle + posX(aside)).rotation(leanDegrees).ease(Ease::sineInOut);
        passing.after(clearOfItAfter, [this] {
            // He skis on, past the thing, until the next one is in front of him.
            scroll();
            ridingOn = true;
            passing.after(overTheBrowAfter,
                          [this] { tween(character, swerveBackTime).x(middle).rotation(0).ease(Ease::sineInOut); });
        });
    });
}

void WinterSportsExpView::finish() {
    ExpView::finish();
    passing.cancelAll();
    killTweens(character);
    stopScroll();
    character.gotoAndStop(1);
}

}  // namespace kz
