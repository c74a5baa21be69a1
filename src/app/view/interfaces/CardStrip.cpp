/*
 * Moves a row of evenly spaced cards by drag, glide or tween. A press leads to grab, which records
 * the pointer's speed; release then reports a tap or starts a glide, which glideOn slows frame by
 * frame until the subclass's settle or an end of the row stops it. Separate owners for drag, glide
 * and culling let each be cancelled without touching the others.
 */
#include "app/view/interfaces/CardStrip.h"

#include <numeric>

#include "app/model/constants/Constants.h"
#include "app/utils/ResolutionTools.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/Stage.h"

namespace kz {
namespace {

using ResolutionTools::posX;

constexpr double SWIPE_FRICTION_FACTOR = 0.9;
constexpr double SWIPE_SLIPPERY_FACTOR = 1.5;
constexpr int SWIPE_STOP_SPEED = 30;

constexpr int screenWidth = 1665;
constexpr int stripTop = 178;
constexpr int themeBtnWidth = 386;
constexpr int cardOverlap = 40;
// In clip units.
constexpr int shortestDrag = 62;
constexpr std::size_t movesKept = 4;

double cardStep() {
    // Neighbours overlap: at scale 1 the step is 386 - 40 = 346.
    return posX(themeBtnWidth) - posX(cardOverlap);
}

// Where the strip stands with this card in the middle of the screen.
double positionOf(int card) {
    // At scale 1, card 0 is centred at (1665 - 386) / 2 = 639.5 and card 2 at 639.5 - 692 = -52.5.
    return (posX(screenWidth) - posX(themeBtnWidth)) / 2.0 - card * cardStep();
}

}  // namespace

CardStrip::CardStrip() {
    y = ResolutionTools::posY(stripTop);
    Runtime::current().exitFrame.add(&culling, [this] { showCardsInView(); });
}

double CardStrip::stopSpeed() {
    return posX(SWIPE_STOP_SPEED);
}

void CardStrip::addCard(const Ref<DisplayObject>& card) {
    // Read before the card is added, so the first one lands at 0.
    card->x = numChildren() * cardStep();
    const Rect box = card->bounds();
    // Stored relative to the card's position, so that showCardsInView need not measure the picture
    // again in each frame.
    cardSpans[card.get()] = {box.x - card->x, box.width};
    addChild(card);
}

// A card off the screen is left out of the picture, which would otherwise go through every part of every card in each
// frame while the strip stands still. A card's width of room on either side keeps the next one ready as the strip
// moves.
void CardStrip::showCardsInView() {
    if (!isOnStage()) return;
    const double left = globalToLocal({0, 0}).x;
    const double right = globalToLocal({static_cast<double>(stage().size().width), 0}).x;
    for (int index = 0; index < numChildren(); ++index) {
        DisplayObject& card = childAt(index);
        const auto span = cardSpans.find(&card);
        // A child that did not come through addCard has no span, and its visibility is left alone.
        if (span == cardSpans.end()) continue;
        const auto [offset, width] = span->second;
        const double start = card.x + offset;
        card.visible = start + 2 * width >= left && start - width <= right;
    }
}

void CardStrip::setCurrent(int card) {
    // Set before the dispatch, so that listeners read the new card. They are told even if it is
    // the same one.
    swipePos = card;
    currentCardChanged.dispatch();
}

void CardStrip::jumpTo(int card) {
    // A glide or tween left running would move the strip away again in the next frame.
    stopGliding();
    killTweens(this);
    setCurrent(card);
    x = positionOf(card);
}

Tween CardStrip::slideTo(int card, Seconds duration) {
    stopGliding();
    // The card becomes current when the slide starts, not when it arrives.
    setCurrent(card);
    return tween(this, duration).x(positionOf(card)).ease(Ease::expoOut);
}

void CardStrip::grab() {
    stopGliding();
    killTweens(this);
    grabbedAt = x;
    lastSwipeMoveSpeed.clear();
    lastMouseStagePosition.reset();
    // Clears a drag whose release never came, which would otherwise record each move twice.
    drag.cancelAll();
    const double reach = Constants::STAGE_WIDTH;
    startDrag(&drag, Rect{x - reach / 2, y, reach, 0});
    stage().on(Event::pointerMove).add(&drag, [this](const Event& move) { recordMove(move); });
    stage().on(Event::pointerUp).add(&drag, [this](const Event& event) { release(event); });
}

void CardStrip::recordMove(const Event& move) {
    const auto before = std::exchange(lastMouseStagePosition, move.position.x);
    // A speed needs two positions, so the first move just sets the starting point.
    if (!before) return;
    // Moves of 1, 2, 3, 4 and 5 leave 1, 2, 3 and 5.
    if (lastSwipeMoveSpeed.size() == movesKept) lastSwipeMoveSpeed.pop_back();
    lastSwipeMoveSpeed.push_back(move.position.x - *before);
}

void CardStrip::release(const Event& event) {
    drag.cancelAll();
    if (std::abs(toInt(grabbedAt - x)) < shortestDrag) {
        onTap();
        return tapped.dispatch(*event.target);
    }
    currentSwipeSpeed = 0;
    // Without a recorded speed, one step at speed 0 still lets the strip settle.
    if (lastSwipeMoveSpeed.empty()) return glideOn();
    const double total = std::reduce(lastSwipeMoveSpeed.begin(), lastSwipeMoveSpeed.end());
    // Speeds of 10, 20, 30 and 40 average 25, and the glide starts at 37.5.
    currentSwipeSpeed = total / static_cast<double>(lastSwipeMoveSpeed.size()) * SWIPE_SLIPPERY_FACTOR;
    Runtime::current().enterFrame.add(&glide, [this] { glideOn(); });
}

void CardStrip::glideOn() {
    x += currentSwipeSpeed;
    currentSwipeSpeed *= SWIPE_FRICTION_FACTOR;
    // The inverse of positionOf: at scale 1, x = -52.5 gives (639.5 + 52.5) / 346 = 2.
    const double card = (positionOf(0) - x) / cardStep();
    const int swipePosMax = numChildren() - 1;
    if (card < 0 || card > swipePosMax) {
        // Also ends the glide, as slideTo stops it before it brings the end card back.
        slideTo(card < 0 ? 0 : swipePosMax, 1s);
        return;
    }
    settle(card);
}

}  // namespace kz
