#include "app/activities/space/exp/SpaceExpView.h"

#include "app/model/constants/Constants.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"

namespace kz {
namespace {

using ResolutionTools::posX;
using ResolutionTools::posY;

// The thing rides on a holder that turns about the planet's centre, below the screen.
constexpr Point holderAt{462, 915};
constexpr double itemRadius = 650;
constexpr double turn = 50;
constexpr Seconds turnTime = 1s;
constexpr Seconds questionDelay = 800ms;
constexpr Seconds pullTime = 500ms;
constexpr Point pulledIn{486, -212};
// Skipped, the thing floats up off the top of the sky, towards its middle and so clear of the buttons in
// the corner, smaller but whole until it has left (in design units); then Maya walks on and the planet turns, so the
// next thing is seen to be coming.
constexpr Point floatsBy{-300, -300};
constexpr Seconds floatTime = 900ms;
constexpr double floatScale = 0.55;
constexpr double walkOnTurn = 50;
// Longer than the wait for the next thing, whose own turn cuts it short.
constexpr Seconds walkOnTime = 3500ms;

}  // namespace

SpaceExpView::SpaceExpView()
    : character(ui->child("char")),
      planet(ui->child("planet")),
      holder(ui->add<Sprite>()),
      mouth(*this, character, {.event = "IDLE", .at = {462, 385}, .scale = 0.8}) {
    asksOnPresenting = false;
    holder->setPosition({1.0 * posX(holderAt.x + Constants::IPHONEX_FORMAT_GAP), 1.0 * posY(holderAt.y)});
    holder->name = "itemHolder";
    holder->setTouchEnabled(false);
    startSounds(1, {"footsteps", "happy", "unhappy"});
    character.on("START_ATTRACT").add(this, [this] { pull(); });
}

const DisplayObject& SpaceExpView::presented() const {
    if (item) return *item;
    return *holder;
}

void SpaceExpView::present(const std::string& key) {
    disposeKivoBubble();
    pullTo.reset();
    floatsAway = false;
    killTweens(holder);
    holder->removeChildren();
    item = getClip("items");
    item->gotoAndStop(key);
    item->x = posX(itemRadius);
    item->rotation = turn;
    holder->addChild(item);

    killTweens(planet);
    tween(planet, turnTime).rotation(planet.rotation - turn).ease(Ease::linear);
    holder->rotation = 0;
    tween(holder, turnTime).rotation(-turn).ease(Ease::linear).then([this] {
        if (character.currentLabel() == "walk") character.gotoAndStop(1);
    });
    character.gotoAndPlay("walk");
    SoundManager::play("footsteps", false, 0.4);
    hideMouth();
    activateSoundTool();
    asking.cancelAll();
    if (level == 3) {
        SoundManager::startComputingSound("question");
        asking.after(questionDelay, [this] {
            if (!paused) SoundManager::play("question");
        });
    }
}

void SpaceExpView::celebrate() {
    disposeKivoBubble();
    character.gotoAndPlay("goodAnswer");
    SoundManager::play("happy");
    hideMouth();
    inactivateSoundTool();
    pullAt(pulledIn);
}

void SpaceExpView::skip() {
    inactivateSoundTool();
    character.gotoAndPlay("wrongAnswer");
    SoundManager::play("unhappy");
    hideMouth();
    floatsAway = true;
}

void SpaceExpView::finish() {
    ExpView::finish();
    over = true;
    asking.cancelAll();
    pullTo.reset();
    if (item) killTweens(item);
}

void SpaceExpView::pullAt(Point to) {
    pullTo = to;
}

void SpaceExpView::pull() {
    if (over || !item) return;
    if (std::exchange(floatsAway, false)) return floatAway();
    if (!pullTo) return;
    const Point to{1.0 * posX(pullTo->x), 1.0 * posY(pullTo->y)};
    pullTo.reset();
    tween(item, pullTime).moveTo(to).scale(0).then([this] { empty(); });
}

void SpaceExpView::floatAway() {
    const Point from = ui->globalToLocal(holder->localToGlobal(item->position()));
    const Point away = holder->globalToLocal(ui->localToGlobal({from.x + posX(floatsBy.x), 1.0 * posY(floatsBy.y)}));
    tween(item, floatTime).moveTo(away).scale(floatScale).ease(Ease::quadIn).then([this] {
        empty();
        walkOn();
    });
}

void SpaceExpView::empty() {
    holder->removeChildren();
    item = nullptr;
    holder->rotation = 0;
}

// Her sorry face is over by then; the next thing's own turn takes over from this one.
void SpaceExpView::walkOn() {
    if (over) return;
    hideMouth();
    character.gotoAndPlay("walk");
    SoundManager::play("footsteps", false, 0.4);
    killTweens(planet);
    tween(planet, walkOnTime).rotation(planet.rotation - walkOnTurn).ease(Ease::linear).then([this] {
        if (character.currentLabel() == "walk") character.gotoAndStop(1);
    });
}

}  // namespace kz
