#pragma once

#include <optional>

#include "runtime/display/Sprite.h"

namespace kz {

// The carousel's row of cards. It follows a finger, glides on with friction and settles with one card centred.
class ThemeStrip : public Sprite {
public:
    void addCard(const Ref<DisplayObject>& card);
    [[nodiscard]] int currentCard() const { return swipePos; }
    void jumpTo(int card);
    Tween slideTo(int card, Seconds duration);

    // Follows the pointer, which has just been pressed, until its release.
    void grab();
    void stopGliding() { glide.cancelAll(); }

    Signal<> currentCardChanged;
    // A press and release with hardly a move between, with what lies under the release.
    Signal<DisplayObject&> tapped;

private:
    void recordMove(const Event& move);
    void release(const Event& event);
    void glideOn();
    void setCurrent(int card);

    int swipePos = 0;
    // In clip units a frame.
    double currentSwipeSpeed = 0;
    std::optional<double> lastMouseStagePosition;
    // The first three moves of the drag and the latest one, in stage pixels.
    std::vector<double> lastSwipeMoveSpeed;
    Owner drag;
    Owner glide;
};

}  // namespace kz
