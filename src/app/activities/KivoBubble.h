#pragma once

#include <optional>

#include "runtime/display/MovieClip.h"

namespace kz {

// The hint: a bubble with the picture of the word that the child is looking for, hanging under the word-book button or,
// `said` by someone of the scene, with its middle at its origin. Its tail turns to whoever says it. It shows the word
// book's picture, or `shown`, the thing as the scene draws it; either is made to fill its ring alike. Drawn at `size`
// of its art, which its smaller sizes are parts of.
class KivoBubble : public Sprite {
public:
    KivoBubble(const std::string& item, int level, bool said = false, Ref<DisplayObject> shown = nullptr,
               double size = 1);

    // Says the word; `withMouth`, the lip-sync mouth of the one who says it moves with it.
    void speak(bool withMouth = false) const;
    // Also silences its voice.
    void dismiss();

    // The middle of the round bubble, on the stage, and its radius there.
    [[nodiscard]] Point middle() const;
    [[nodiscard]] double radius() const;
    // Drawn at that part of its full size, about its middle, its picture with it, still inside its ring.
    void resize(double part);
    // Turns the tail to the speaker, so that it stops short of that box; with no room for it, the tail goes.
    void pointAt(Rect speaker);
    // Turns the tail to the mouth of the one who says it, its tip on that point, or, given the box of its `lips`, at
    // their corner on the bubble's side, as far as the longest tail reaches; or, `short`, no further than a tail that
    // must pass over something should, which then stops short of the mouth.
    void sayFrom(Point mouth, bool shortTail = false, std::optional<Rect> lips = std::nullopt);
    // Turns the tail to a round button, its tip on the button's rim.
    void hangFrom(Rect button);
    void hideTail();
    // On the stage, from the middle: no tail reaches further, as one to a button may.
    [[nodiscard]] double longestTail() const;

private:
    // Turns the tail to that point of the stage, reaching that far from the middle, or as far as it can.
    void reachTo(Point aim, double reach);

    std::string voice;
    Ref<MovieClip> art;
    double fullSize;
};

}  // namespace kz
