#include "app/activities/space/exp/SpaceExpView.h"

#include "app/model/constants/Constants.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"

namespace kz {
namespace {

using ResolutionTools::posX;
using ResolutionTools::posY;

// The thing rides on a holder that turns about the little world's centre, far below the screen, and comes up over
// its crest standing on a landing pad of the ground, which turns with it. It comes to rest high enough up and far
// enough in to stay clear of the speech button and its speaker, which come nearer it on a 4:3 screen.
constexpr Point holderAt{800, 3580};
// The ground's radius, plus the height of the pad's top and half the thing's: its foot on the middle of the pad.
constexpr double itemRadius = 3142;
// The pads lie this many degrees apart, so that only one is seen at a time.
constexpr double turn = 24;
constexpr Seconds turnTime = 1s;
constexpr Seconds questionDelay = 800ms;
constexpr Seconds pullTime = 500ms;
// Named, it is pulled in towards Maya's chest, in the decor's units.
constexpr Point pulledIn{420, 480};
// Skipped, the thing floats up off the top of the sky, towards its middle and so clear of the buttons in
// the corner, smaller but whole until it has left (in design units).
constexpr Point floatsBy{-300, -300};
constexpr Seconds floatTime = 900ms;
constexpr double floatScale = 0.55;
// As it goes, and while Maya stands and waits, a bubble of light comes from far away in the sky, below the buttons and
// on the screen at every width, and grows into the thing's place, where it stays until the next thing opens out of
// it; only then can that be named.
constexpr Point orbFrom{0, -190};
constexpr double orbFarScale = 0.22;
constexpr Seconds orbShows = 300ms;
constexpr Seconds orbFlight = 3400ms;
constexpr Seconds opensTime = 350ms;
constexpr double opensFrom = 0.5;

}  // namespace

SpaceExpView::SpaceExpView()
    : character(ui->child("char")),
      planet(ui->child("planet")),
      holder(ui->add<Sprite>()),
      mouth(*this, character, {.event = "IDLE", .at = {420, 426}, .scale = 0.8}) {
    asksOnPresenting = false;
    holder->setPosition({1.0 * posX(holderAt.x), 1.0 * posY(holderAt.y)});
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
    const Ref<MovieClip> bringer = std::exchange(orb, nullptr);
    if (bringer) killTweens(bringer);
    holder->removeChildren();
    item = getClip("items");
    item->gotoAndStop(key);
    item->setPosition(restPlace());
    holder->addChild(item);
    asking.cancelAll();
    if (bringer) return openOrb(bringer);

    killTweens(planet);
    tween(planet, turnTime).rotation(planet.rotation - turn).ease(Ease::linear);
    // The holder turns back to rest from where the thing rises over the horizon, and the thing keeps upright as it
    // goes, so that it only moves: at rest, neither is turned at all.
    holder->rotation = turn;
    item->rotation = -turn;
    tween(holder, turnTime)
        .rotation(0)
        .ease(Ease::linear)
        .onUpdate([this] {
            if (item) item->rotation = -holder->rotation;
        })
        .then([this] {
            if (character.currentLabel() == "walk") character.gotoAndStop(1);
        });
    character.gotoAndPlay("walk");
    SoundManager::play("footsteps", false, 0.4);
    hideMouth();
    activateSoundTool();
    ask();
}

void SpaceExpView::ask() {
    if (level != 3) return;
    SoundManager::startComputingSound("question");
    asking.after(questionDelay, [this] {
        if (!paused) SoundManager::play("question");
    });
}

// The thing opens out of the bubble, in its place at once, with no turn of the planet; the bubble bursts as it does.
void SpaceExpView::openOrb(const Ref<MovieClip>& bringer) {
    holder->rotation = 0;
    holder->addChild(bringer);
    item->setScale(opensFrom);
    item->alpha = 0;
    tween(item, opensTime).scale(1).alpha(1).ease(Ease::backOut);
    tween(bringer, opensTime).moveTo(item->position()).scale(1.2).alpha(0).then([bringer] {
        bringer->removeFromParent();
    });
    activateSoundTool(opensTime);
    ask();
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
    if (orb) killTweens(orb);
}

void SpaceExpView::pullAt(Point to) {
    pullTo = to;
}

void SpaceExpView::pull() {
    if (over || !item) return;
    if (std::exchange(floatsAway, false)) {
        floatAway();
        return sendOrb();
    }
    if (!pullTo) return;
    const Point to = holder->globalToLocal(ui->localToGlobal({1.0 * posX(pullTo->x), 1.0 * posY(pullTo->y)}));
    pullTo.reset();
    tween(item, pullTime).moveTo(to).scale(0).then([this] { empty(); });
}

void SpaceExpView::floatAway() {
    const Point from = ui->globalToLocal(holder->localToGlobal(item->position()));
    const Point away = holder->globalToLocal(ui->localToGlobal({from.x + posX(floatsBy.x), 1.0 * posY(floatsBy.y)}));
    tween(item, floatTime).moveTo(away).scale(floatScale).ease(Ease::quadIn).then([this, gone = item] {
        gone->removeFromParent();
        if (item == gone) item = nullptr;
    });
}

// Where a thing stands in the holder: on the crest once the holder is back at rest.
Point SpaceExpView::restPlace() {
    return {0, -1.0 * posX(itemRadius)};
}

void SpaceExpView::empty() {
    holder->removeChildren();
    item = nullptr;
    holder->rotation = 0;
}

// From far away and small, along a line that keeps below the buttons, to where a thing stands once it has come up.
void SpaceExpView::sendOrb() {
    if (over) return;
    holder->rotation = 0;
    orb = getClip("orb");
    orb->setTouchEnabled(false);
    const Point place = restPlace();
    const Point there = ui->globalToLocal(holder->localToGlobal(place));
    orb->setPosition(holder->globalToLocal(ui->localToGlobal({there.x + posX(orbFrom.x), there.y + posY(orbFrom.y)})));
    orb->setScale(orbFarScale);
    orb->alpha = 0;
    holder->addChild(orb);
    tween(orb, orbShows).alpha(1);
    tween(orb, orbFlight, Replace::properties).moveTo(place).scale(1).ease(Ease::sineIn);
}

}  // namespace kz
