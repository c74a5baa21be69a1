#include "app/activities/winterClothes/comp/WinterClothesCompController.h"

#include <array>

#include "app/activities/DecorSize.h"
#include "app/activities/PersonRig.h"
#include "app/model/ActivityContent.h"
#include "app/model/constants/Constants.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"

namespace kz {
namespace {

using ResolutionTools::posX;

// Between which two x the thrower stands in front of each snowman.
constexpr std::array<std::pair<int, int>, 4> throwingZones{{{254, 369}, {488, 598}, {713, 813}, {920, 1037}}};
constexpr Seconds fadeTime = 500ms;
// A snowman dressed anew at level 2 stays unseen this long before it comes back, in this time.
constexpr Seconds dressedUnseen = 250ms;
constexpr Seconds comingBack = 200ms;
// The thrower is a person rig drawn at this scale on her origin, her face apart so that it can react.
constexpr Point throwerFeet{0, 0};
constexpr double throwerScale = 0.64;
// Where her snowball is in her hand, how far up it flies when she stands between two snowmen, how long it flies and
// how much smaller it is when it strikes, far from her.
constexpr Point ballInHand{92, -142};
constexpr double ballFlies = -330;
constexpr Seconds flight = 340ms;
constexpr double ballShrinks = 0.7;
// The hand that shows that she is dragged takes her by her coat along her path, about as far as the next snowman, and
// at level 1 shows it again to a child who has left her where she stands for that long.
constexpr Point gripOnCoat{0, -100};
constexpr double toNextSnowman = 220;
constexpr Seconds idleBeforeReminder = 9s;
// Boots, shoes and socks are worn on two feet of snow, on which all of the snowman above them stands this much higher;
// these are the parts that go up, at their heights on a snowman without feet.
constexpr double liftOnFeet = 52;
constexpr std::array<std::pair<const char*, double>, 4> standOnBelly{
    {{"top", 0}, {"face", -256}, {"splat", -150}, {"middle", -182}}};

}  // namespace

WinterClothesCompModel::WinterClothesCompModel() : winterClothesLeft(ActivityContent::themeWords()) {}

void WinterClothesCompModel::getNewClotheForSnowman(int snowman) {
    if (level == 1 && Random::index(2) > 0)
        return newClotheForSnowman.dispatch(snowman, "naked" + std::to_string(Random::index(2)));
    clothesOnStage.push_back(winterClothesLeft.drawExcept(clothesOnStage));
    newClotheForSnowman.dispatch(snowman, clothesOnStage.back());
}

void WinterClothesCompModel::setNewItem() {
    removeSnowman(currentItem());
    announce(Random::pick(clothesOnStage));
}

void WinterClothesCompModel::removeSnowman(const std::string& key) {
    std::erase(clothesOnStage, key);
}

WinterClothesCompView::WinterClothesCompView() : thrower(ui->child("character")) {
    startSounds(1, {"appear"});
    // On her face, so that it goes where she is dragged.
    thrower->addChildAt(
        addMouthForLipSync(mouthOfPerson(throwerFeet, throwerScale) - Point{Constants::IPHONEX_FORMAT_GAP, 0},
                           throwerScale),
        thrower->indexOf(thrower->child("face")) + 1);
    thrower->handCursor = true;
    thrower->on(Event::pointerDown).add(this, [this] {
        if (reloading) return;
        const Rect track{0, thrower->y, posX(decorWidth) - thrower->width() / 2, 0};
        drag.begin(thrower, {.limits = track, .dropped = [this] { throwBall(); }, .returns = false});
    });
}

void WinterClothesCompView::initSnowmen() {
    // Every snowman is there, dressed, when the countdown ends; at level 1 they begin to come and go only then.
    for (int index = 0; index < snowmanCount; ++index) {
        snowman(index).setOpacity(1);
        snowmanNeedClothe.dispatch(index);
    }
}

void WinterClothesCompView::onCountdownFinished() {
    showHowToDrag(thrower, wayAlongPath(), gripOnCoat);
    if (level > 1) return;
    remindHowToDrag(idleBeforeReminder, [this](DragHint& hand) {
        if (reloading || !thrower->parent()) return false;
        hand.show(*thrower->parent(), thrower, wayAlongPath(), gripOnCoat);
        return true;
    });
    // Not all at once: each stays its own while before it first goes.
    for (int index = 0; index < snowmanCount; ++index) stay(index, Seconds(Random::between(2, 4)));
}

std::vector<Rect> WinterClothesCompView::keptClearOfHint() const {
    // Her arm held out with its mitten, and the snowball in her hand.
    std::vector<Rect> kept{thrower->child("body.throwingArm").stageBounds()};
    const MovieClip& ball = thrower->child("arm");
    if (ball.isShown() && !ball.stageBounds().isEmpty()) kept.push_back(ball.stageBounds());
    return kept;
}

Point WinterClothesCompView::wayAlongPath() const {
    // Toward the wider side of her path, so that the hand never leaves it.
    return {thrower->x < posX(decorWidth) / 2.0 ? toNextSnowman : -toNextSnowman, 0};
}

void WinterClothesCompView::comeAndGo(int index) {
    after(Seconds(Random::between(1, 4)), [this, index] {
        snowmanNeedClothe.dispatch(index);
        fade(index, fadeTime, 1);
        SoundManager::play("appear");
        stay(index, 2s);
    });
}

void WinterClothesCompView::stay(int index, Seconds time) {
    after(time, [this, index] {
        removeSnowman.dispatch(wornBy(index));
        fade(index, fadeTime, 0).then([this, index] { comeAndGo(index); });
    });
}

void WinterClothesCompView::updateSnowman(int index, const std::string& key) {
    MovieClip& clothes = snowman(index).child("clothes");
    killTweens(clothes);
    clothes.setOpacity(1);
    clothes.gotoAndStop(key);
    MovieClip& behind = snowman(index).child("behind");
    killTweens(behind);
    behind.setOpacity(1);
    behind.gotoAndStop(key == "backpack" ? "backpack" : "none");
    MovieClip& base = snowman(index).child("base");
    const bool onFeet = key == "boots" || key == "shoes" || key == "socks";
    base.gotoAndStop(onFeet ? "foot" : "noFoot");
    base.visible = !key.starts_with("naked");
    for (const auto& [part, y] : standOnBelly) snowman(index).child(part).y = posX(y - (onFeet ? liftOnFeet : 0));
}

Tween WinterClothesCompView::fade(int index, Seconds time, double to) {
    // As one picture, so that what it wears fades with its body rather than showing whole over a see-through snowman.
    MovieClip& whole = snowman(index);
    whole.cacheAsBitmap = true;
    Tween fading = tween(whole, time);
    fading.alpha(to);
    if (to >= 1) fading.then([&whole] { whole.cacheAsBitmap = false; });
    return fading;
}

bool WinterClothesCompView::canBeHit(int index) const {
    const MovieClip& clothes = snowman(index).child("clothes");
    if (clothes.alpha < 1 || isTweening(snowman(index).child("clothes")) || snowman(index).drawnAhead) return false;
    return level == 1 ? snowman(index).alpha == 1 : !target().empty();
}

bool WinterClothesCompView::isWanted(int index) const {
    return level == 1 ? !wornBy(index).starts_with("naked") : wornBy(index) == target();
}

void WinterClothesCompView::throwBall() {
    reloading = true;
    int aimed = -1;
    for (int index = 0; index < snowmanCount; ++index) {
        const auto [left, right] = throwingZones.at(index);
        if (thrower->x > posX(left) && thrower->x < posX(right)) aimed = index;
    }
    // The ball flies from her hand to the middle of the snowman in front of her, or as far up the field between two.
    thrower->child("body.throwingArm").gotoAndPlay("throwBall");
    MovieClip& arm = thrower->child("arm");
    killTweens(arm);
    arm.gotoAndStop("flying");
    arm.setPosition({});
    arm.setScale(1);
    const Point hand{1.0 * posX(ballInHand.x), 1.0 * posX(ballInHand.y)};
    const Point strikes = aimed < 0 ? Point{0, 1.0 * posX(ballFlies)}
                                    : thrower->globalToLocal(snowman(aimed).child("splat").localToGlobal({}));
    tween(arm, flight)
        .x(strikes.x - hand.x * ballShrinks)
        .y(strikes.y - hand.y * ballShrinks)
        .scale(ballShrinks)
        .ease(Ease::quadOut)
        .then([this, &arm, aimed] {
            arm.gotoAndStop("empty");
            arm.setPosition({});
            arm.setScale(1);
            if (aimed >= 0) snowman(aimed).child("splat").gotoAndPlay("hit");
        });
    after(500ms, [this, &arm] {
        reloading = false;
        arm.gotoAndPlay("ready");
    });
    if (aimed >= 0 && canBeHit(aimed)) hit(aimed);
}

void WinterClothesCompView::hit(int index) {
    MovieClip& struck = snowman(index);
    // The cross goes where the ball struck, on its middle rather than its face.
    const MovieClip& middle = struck.child("middle");
    if (!isWanted(index)) {
        onWrongAnswer(middle, 600ms);
        return after(400ms, [this, &struck] {
            struck.child("face").gotoAndPlay(2);
            react(thrower->child("face"), "sad", nullptr, personFaceTime);
        });
    }
    // The star bursts on its belly, halfway between its face and hers in front of it, both of which the star keeps
    // well clear of: a point of its own rather than the snowman's box, beside which it would land on the next snowman.
    // Over its head the buttons leave no room for it.
    const Rect face = struck.child("face").stageBounds();
    const double belly = (face.bottom() + thrower->child("face").stageBounds().y) / 2;
    onGoodAnswer(Rect{face.center().x, belly, 0, 0}, 500ms);
    after(400ms, [this, &struck] {
        struck.child("face").gotoAndPlay(2);
        react(thrower->child("face"), "happy", nullptr, personFaceTime);
    });
    for (const char* worn : {"clothes", "behind"}) tween(struck.child(worn), 400ms).delay(400ms).alpha(0);
    // At level 1 its own time is up before it could fade.
    if (level == 1) return SoundManager::play("activity-" + wornBy(index));
    after(1200ms, [this, index] {
        fade(index, fadeTime, 0).then([this, index] {
            // It is dressed unseen, so that the painter draws what it wears next ahead, aside, and the frame in which
            // it comes back only composes it.
            MovieClip& whole = snowman(index);
            whole.visible = true;
            whole.drawnAhead = true;
            snowmanNeedClothe.dispatch(index);
            after(dressedUnseen, [this, index] {
                snowman(index).drawnAhead = false;
                fade(index, comingBack, 1);
            });
        });
    });
}

WinterClothesCompController::WinterClothesCompController() {
    model->newClotheForSnowman.add(view.get(), &WinterClothesCompView::updateSnowman);
    view->snowmanNeedClothe.add(model.get(), &WinterClothesCompModel::getNewClotheForSnowman);
    view->removeSnowman.add(model.get(), &WinterClothesCompModel::removeSnowman);
    view->initSnowmen();
}

void WinterClothesCompController::startDisplayingItems() {
    if (model->level == 1) return;
    model->newItem.add(view.get(), &WinterClothesCompView::updateNewItem);
    view->goodAnswer.add(model.get(), &WinterClothesCompModel::setNewItem);
    model->setNewItem();
}

}  // namespace kz
