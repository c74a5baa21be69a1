#pragma once

#include "app/activities/ActivityView.h"

namespace kz {

// A game of dragging things to one zone or to one of several. After any drop the thing is back in its place; a drop
// outside every zone, or between one target and the next, is no answer.
class DropView : public ActivityView {
public:
    [[nodiscard]] virtual bool fits(const DisplayObject& thing, const DisplayObject& zone) const = 0;
    [[nodiscard]] bool takesDrops() const { return level == 1 || !target().empty(); }
    // What the child taps to bring out a thing that is shut away, as in a cupboard; null where nothing is shut.
    [[nodiscard]] virtual Ref<DisplayObject> opener(const DisplayObject& /*thing*/) const { return nullptr; }
    // The hint leaves what can be dragged, and the places that take it, open to the child.
    [[nodiscard]] std::vector<Rect> keptClearOfHint() const override;
    // Where a zone is, where a child aims, and for the nearest of several reached: the middle of its box, or of what it
    // shows of itself where its box reaches far beyond that.
    [[nodiscard]] virtual Point middleOf(const DisplayObject& zone) const { return zone.stageBounds().center(); }
    // Where on a zone the hand that shows how to carry a thing takes it, on the stage: the zone's middle, or where the
    // thing goes on it.
    [[nodiscard]] virtual Point placeFor(const DisplayObject& /*thing*/, const DisplayObject& zone) const {
        return zone.stageBounds().center();
    }

    // What can be dragged now, and where to.
    std::vector<Ref<DisplayObject>> things;
    std::vector<Ref<DisplayObject>> zones;

protected:
    // What has to be on a zone: any part of the thing's box, the finger anywhere in the zone's box, or the finger on
    // what the zone draws, for zones of irregular shapes whose boxes overlap, such as countries on a map.
    enum class Aim { thing, pointer, drawing };
    // Which of several zones that are reached takes the drop: the nearest to the finger, or the first in `zones`.
    enum class Pick { nearest, first };

    explicit DropView(Aim aim, Pick pick = Pick::nearest);

    void offer(const Ref<DisplayObject>& thing);
    // These cancel a drag of what they take away.
    void withdraw(const Ref<DisplayObject>& thing);
    void withdrawAll();

    // What follows the finger in place of the pressed thing, which then hides and stays where it is: a copy or another
    // clip, in a parent of its own or else on top of the decor, whose position is taken as its offset from the finger.
    // Without one the thing itself moves.
    virtual Ref<DisplayObject> standIn(DisplayObject& /*thing*/) { return nullptr; }
    // The part of what is carried that has to be on a zone when the aim is the thing: by default all of it.
    [[nodiscard]] virtual Ref<DisplayObject> reach(DisplayObject& carried) const { return carried; }
    // Hides the pressed thing while its stand-in is carried, and shows it after.
    virtual void showPressed(DisplayObject& thing, bool shown) { thing.visible = shown; }
    virtual void pickedUp(DisplayObject& /*thing*/) {}
    // The drag has ended, in a drop or not.
    virtual void letGo() {}
    virtual void hoverChanged(DisplayObject& /*zone*/, bool /*hovered*/) {}
    virtual void droppedRight(DisplayObject& thing, DisplayObject& zone) = 0;
    virtual void droppedWrong(DisplayObject& thing, DisplayObject& zone) = 0;
    virtual void droppedOutside(DisplayObject& /*thing*/) {}
    // Whether the hand that shows how to carry may take a thing to a zone that it does not fit, where none fits now.
    // A game whose zones take a thing only for a while, as a building on fire, has it wait for one that does.
    [[nodiscard]] virtual bool handGoesAnywhere() const { return true; }
    // Where the thing was let go, on the stage, before it went back: the place of a wrong drop's mark.
    [[nodiscard]] Rect droppedAt() const { return dropped; }

private:
    // Things lying in a scene do not look as if they could be carried. Where the game shows no hand of its own, one
    // takes a thing on show towards a zone that it fits, as play starts, and at level 1 again whenever nothing has
    // been dragged for a while.
    void showHowToCarry();
    struct Carried {
        Ref<DisplayObject> thing;
        // In design units.
        Point way;
    };
    [[nodiscard]] std::optional<Carried> thingToCarry() const;
    // A picture of the thing as it is drawn now, for the hand to carry, with its origin where the thing's is.
    [[nodiscard]] static Ref<DisplayObject> pictureOf(const Ref<DisplayObject>& thing);

    void pickUp(DisplayObject& thing);
    void drop(DisplayObject& thing);
    void endDrag();
    void hover(const Ref<DisplayObject>& zone);
    [[nodiscard]] Ref<DisplayObject> zoneUnder(DisplayObject& thing) const;

    Aim aim;
    Pick pick;
    Ref<DisplayObject> hovered;
    // While a stand-in is carried.
    Ref<DisplayObject> stand;
    Ref<DisplayObject> pressed;
    Rect dropped;
    Owner handWatch;
};

}  // namespace kz
