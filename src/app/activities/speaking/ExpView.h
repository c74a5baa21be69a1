#pragma once

#include <optional>

#include "app/activities/ActivityView.h"
#include "app/view/interfaces/SoundToolView.h"

namespace kz {

// What every speaking game shows besides its scene: the speech button and, at level 3, the spoken question.
// A game says how it presents an item, and what happens on a good answer and on a skip.
class ExpView : public ActivityView {
public:
    void updateNewItem(const std::string& key) override;
    // The scene's reaction to a good answer; where it leaves the listener's face as it was, that looks glad.
    void answeredRight();
    void onItemSkipped();
    void resume() override;
    // The thing to be named: the marks of its answers go there, and the scene's eyes follow it.
    [[nodiscard]] const DisplayObject& presented() const override = 0;
    // A rejected answer shows on the speech button, so that is where the scene's eyes turn, and in the listener's
    // puzzled face.
    void onWrongAnswer(Rect answered, Seconds delay = 0s) override;

    // What of an object is drawn on the stage: its shown parts, each cut to its mask.
    [[nodiscard]] static Rect drawnBounds(const DisplayObject& object);
    // How long the item takes to come in, in a scene whose item keeps moving once it is in; in any other the item has
    // come when it keeps still.
    [[nodiscard]] std::optional<Seconds> keepsMovingAfter() const { return entrance; }

    // For a game without delays in the table, which asks for the next item itself.
    Signal<> needNewItem;
    const Ref<SoundToolView> soundTool;

protected:
    ExpView();

    virtual void present(const std::string& key) = 0;
    virtual void celebrate() = 0;
    virtual void skip() = 0;

    // Plays a label of the decor's `character`, with the lip-sync mouth hidden meanwhile.
    void react(std::string_view label, Seconds time = 1s);
    using ActivityView::react;
    void inactivateSoundTool();
    // Brings the button back after the delay, once the item presented has arrived: the child is never asked to name
    // a thing still on its way, or not there yet.
    void activateSoundTool(Seconds delay = 0s);
    // Speaks only at level 3.
    void askQuestion();
    // The question's voice, for a scene that asks about the item in a way of its own.
    [[nodiscard]] virtual std::string question() const { return "question"; }

    // Off in a scene that first clears the old item away, and asks by itself when the new one enters.
    bool asksOnPresenting = true;
    // Set by a scene whose item keeps moving once it has come in (a fish that swims to and fro).
    std::optional<Seconds> entrance;
    // On in a scene whose item is a person who listens too (a performer on a stage): that face is puzzled at a wrong
    // answer like the others, instead of staying as it is.
    bool presentedPuzzles = false;

    [[nodiscard]] std::vector<Rect> keptClearOfMarks() const override;

    // How far above the bottom of its box a picture's drawing ends, in its parent's space: a picture whose drawing
    // leaves room below it would stand in the air on its box's bottom.
    [[nodiscard]] static double emptyBelow(DisplayObject& picture);

    // At the end of play: the question stops and the speech button goes.
    void finish() override;

private:
    void onCountdownFinished() override;
    // Turns every shown sorry or puzzled face that has an unbothered look for a skip to that look.
    void unblame();
    // Who in the scene listens to the child: each shown face's wearer, but for faces of the thing to be named.
    [[nodiscard]] std::vector<Ref<DisplayObject>> listeners() const;

    // The first item is presented during the countdown; its question waits for the end.
    bool asksAsPlayStarts = false;
    // Whether the item presented has come to rest, wholly in view and drawn in full.
    [[nodiscard]] bool presentedArrived();
    // Checks each frame until it has, then brings the button back.
    void activateOnArrival();

    // At the end of a turn, a good answer or a skip, the button greys out if it is still live and the turn's item still
    // there; the next item brings it back.
    void dimUntilNextItem(bool stillThisItem);
    bool dimmedAtTurnEnd = false;
    // How the item presented stood at the last frame checked, and for how many frames it has been coming.
    Rect arrivingBox;
    double arrivingOpacity = 0;
    int framesAtRest = 0, framesWaited = 0;
};

}  // namespace kz
