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
constexpr Point pulledAway{728, -224};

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
    pullAt(pulledAway);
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
    if (over || !pullTo || !item) return;
    const Point to{1.0 * posX(pullTo->x), 1.0 * posY(pullTo->y)};
    pullTo.reset();
    tween(item, pullTime).moveTo(to).scale(0).then([this] {
        holder->removeChildren();
        item = nullptr;
        holder->rotation = 0;
    });
}

}  // namespace kz
