#pragma once

#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"

namespace kz {

// What sets one theme's scribbling apart. The width is in design units.
struct ScribbleRules {
    // A release judges only a press held longer than this.
    Seconds longerThan = 500ms;
    double width = 20;
    Color color = 0x000000;
    double alpha = 0.8;
    // The brush is heard while the finger moves, and until this long after its last move.
    Seconds brushAfterMove = 200ms;
};

// Rubbing over a thing: a press starts a stroke that follows the finger until the release, which judges the pressed
// thing only when the press lasted long enough, wherever the finger has gone meanwhile. The stroke never stays. At the
// end of play the game calls `cancel`.
class Scribble : public Owner {
public:
    explicit Scribble(const ScribbleRules& rules) : rules(rules) {}

    // The stroke is drawn in `layer`, in its own space. A press while another lasts is ignored.
    void begin(DisplayObject& thing, Sprite& layer);
    // Ends the stroke without judging it, as at the end of play.
    void cancel();
    [[nodiscard]] bool isScribbling() const { return pressed != nullptr; }
    [[nodiscard]] const ScribbleRules& strokeRules() const { return rules; }

    // Whether the brush should be heard.
    std::function<void(bool)> brushing;
    // The press on this thing was held long enough.
    std::function<void(DisplayObject&)> judged;

private:
    void extend();
    void release();
    void brush(bool on);

    ScribbleRules rules;
    Ref<DisplayObject> pressed;
    Ref<Shape> stroke;
    Seconds pressedAt{};
    Owner gesture;
    Owner brushStop;
    bool brushOn = false;
};

// A game played by scribbling, as a whole, under its theme's rules.
class ScribbleGame {
public:
    virtual ~ScribbleGame() = default;
    // What a press would start a stroke on now.
    [[nodiscard]] virtual std::vector<Ref<DisplayObject>> rubbable() const = 0;
    // Whether rubbing the thing long enough would be a good answer.
    [[nodiscard]] virtual bool isWanted(const DisplayObject& thing) const = 0;
    [[nodiscard]] const ScribbleRules& scribbleRules() const { return scribble.strokeRules(); }

protected:
    explicit ScribbleGame(const ScribbleRules& rules) : scribble(rules) {}

    Scribble scribble;
};

}  // namespace kz
