#include "app/activities/adjectives/exp/AdjectivesExpView.h"

#include <algorithm>

#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/Stage.h"

namespace kz {
namespace {

using ResolutionTools::posX;
using ResolutionTools::posY;

// Where the fish comes in from, and the two ends of its to and fro, in design units of the decor.
constexpr double enterFromX = -100, nearX = 300, farX = 960;
// How far the fish keeps from the speech buttons where it turns back.
constexpr double clearOfButtons = 16;
constexpr Seconds entering = 200ms;
constexpr double hookX = 946, hookUpY = 330, hookDownY = 500;
constexpr Seconds hookDrops = 200ms, fishSwimsToHook = 600ms, hookRises = 400ms;
constexpr Seconds landedFishFadesAfter = 200ms, landedFishFades = 200ms;
// A fish left unnamed takes the bait: it nibbles at the hook, gives it a tug and darts off with the bait, out of the
// pond past the right edge, well before the next fish comes.
constexpr Seconds nibbles = 400ms, tugs = 150ms, dartsOff = 350ms;
constexpr double tugDepth = 40;
// It nibbles with its mouth this far short of the hook's bend, in design units: the hook shows beside its face, and
// never seems to run through its head.
constexpr double nibblesShort = 36;
// A fish's mouth is this share of its width right of its middle: that is where the hook holds it.
constexpr double mouthFromMiddle = 0.31;
// Julia's glad and sorry faces have mouths of their own.
constexpr Seconds reaction = 1050ms;

// The time of one length of the pond, for the fish that the scene names slow, fast, or neither.
constexpr Seconds slowLength = 12s, fastLength = 1s, otherLength = 5s;

}  // namespace

AdjectivesExpView::AdjectivesExpView()
    : jennyfer(ui->child("jennyfer")),
      fishContainer(ui->child("fishContainer")),
      hook(ui->child("hook")),
      rodTip(ui->child("rodContainer").position()),
      line(make<Shape>()) {
    startSounds(0.6, {"whoosh", "rewinding", "catch_fish"});
    entrance = entering;
    ui->addChildAt(line, ui->indexOf(hook));
    line->touchable = false;
    jennyfer.setTouchEnabled(false);
    drawLine();
    Runtime::current().enterFrame.add(this, &AdjectivesExpView::drawLine);
    addMouthForLipSync({760, 113}, 0.6);
}

void AdjectivesExpView::drawLine() {
    const Point end = hook.position();
    if (end == drawnTo) return;
    drawnTo = end;
    line->clear().lineStyle(posX(2), 0x000000).moveTo(rodTip).lineTo(end);
}

void AdjectivesExpView::present(const std::string& key) {
    if (fish) {
        killTweens(fish);
        fish->removeFromParent();
    }
    fish = getClip(key);
    fish->name = key;
    fish->setPosition({1.0 * posX(enterFromX), 0});
    fishContainer.addChild(fish);
    tween(fish, entering).x(posX(nearX)).then([this] { swim(); });
}

void AdjectivesExpView::swim() {
    const Seconds length = ui->child("slowFish").find(fish->name)   ? slowLength
                           : ui->child("fastFish").find(fish->name) ? fastLength
                                                                    : otherLength;
    fish->scaleX = 1;
    tween(fish, length).x(farEnd()).ease(Ease::linear).then([this, length] {
        fish->scaleX = -1;
        tween(fish, length).x(posX(nearX)).ease(Ease::linear).then([this] { swim(); });
    });
}

double AdjectivesExpView::farEnd() const {
    // On a narrow screen the speech buttons stand over the right of the pond: the fish turns back before it swims
    // under them. Buttons at the screen's left side, as a device turned the other way has them, leave it its way.
    const double far = posX(farX);
    if (!soundTool->isOnStage()) return far;
    const double buttonsLeft = fishContainer.globalToLocal(soundTool->stageBounds().topLeft()).x - posX(clearOfButtons);
    const double ahead = fish->boundsIn(fishContainer).right() - fish->x;
    if (buttonsLeft <= posX(nearX) + ahead) return far;
    return std::min(far, buttonsLeft - ahead);
}

void AdjectivesExpView::celebrate() {
    disposeKivoBubble();
    react(jennyfer, "right", "catch_fish", reaction);
    reelIn();
}

void AdjectivesExpView::skip() {
    // Jennyfer only shrugs it off (the speaking view turns her face): nobody cries over a fish that nobody named.
    SoundManager::play("whoosh");
    killTweens(fish);
    fish->scaleX = 1;
    tween(hook, hookDrops).y(posY(hookDownY));
    const double nibbling = posX(hookX - nibblesShort) - mouthFromMiddle * fish->width();
    tween(fish, nibbles).x(nibbling).then([this] {
        // The tug pulls the hook under, and it springs back up bare while the fish is away.
        tween(hook, tugs).y(posY(hookDownY + tugDepth)).then([this] { tween(hook, hookRises).y(posY(hookUpY)); });
        const double pastEdge = fishContainer.globalToLocal({1.0 * stage().size().width, 0}).x + fish->width();
        tween(fish, dartsOff).delay(tugs).x(pastEdge).ease(Ease::quadIn).then([this] { fish->visible = false; });
    });
}

void AdjectivesExpView::reelIn() {
    killTweens(fish);
    fish->scaleX = 1;
    tween(hook, hookDrops).y(posY(hookDownY));
    const double meetsHook = posX(hookX) - mouthFromMiddle * fish->width();
    tween(fish, fishSwimsToHook).x(meetsHook).then([this] { landed(); });
}

void AdjectivesExpView::landed() {
    fish->removeFromParent();
    fish->setPosition({-mouthFromMiddle * fish->width(), 0});
    hook.addChild(fish);
    SoundManager::play("rewinding");
    tween(hook, hookRises).y(posY(hookUpY)).then([] { SoundManager::stop("rewinding"); });
    tween(fish, landedFishFades).delay(landedFishFadesAfter).alpha(0);
}

}  // namespace kz
