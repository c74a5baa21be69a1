#pragma once

#include <optional>
#include <unordered_map>

#include "runtime/display/Sprite.h"

namespace kz {

// A carousel's row of cards, which follows a finger and glides on with friction. A subclass says how it settles.
class CardStrip : public Sprite {
public:
    CardStrip();

    void addCard(const Ref<DisplayObject>& card);
    [[nodiscard]] int currentCard() const { return swipePos; }
    void jumpTo(int card);
    Tween slideTo(int card, Seconds duration);

    // Follows the pointer, which has just been pressed, until its release.
    virtual void grab();
    void stopGliding() { glide.cancelAll(); }

    Signal<> currentCardChanged;
    // A press and release with hardly a move between, with what lies under the release.
    Signal<DisplayObject&> tapped;

protected:
    // Comes before `tapped`.
    virtual void onTap() {}
    // Each frame of a glide between the first card and the last; `card` is the fractional one in the middle.
    virtual void settle(double card) = 0;

    void setCurrent(int card);
    [[nodiscard]] static double stopSpeed();

    // In clip units a frame.
    double currentSwipeSpeed = 0;

private:
    void recordMove(const Event& move);
    void showCardsInView();
    void release(const Event& event);
    void glideOn();

    int swipePos = 0;
    double grabbedAt = 0;
    std::optional<double> lastMouseStagePosition;
    // The first three moves of the drag and the latest one, in stage pixels.
    std::vector<double> lastSwipeMoveSpeed;
    Owner drag;
    Owner glide;
    Owner culling;
    // Where each card's picture starts from its position, and how wide it is.
    std::unordered_map<const DisplayObject*, std::pair<double, double>> cardSpans;
};

}  // namespace kz
