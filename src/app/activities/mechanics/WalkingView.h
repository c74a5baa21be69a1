#pragma once

#include <span>

#include "app/activities/DecorSize.h"
#include "app/activities/speaking/ExpView.h"

namespace kz {

// What sets one theme's walking scene apart. Lengths are in design units.
struct WalkingRules {
    struct Walk {
        Seconds time;
        int distance;
    };

    // Children of the decor, beside `background`. The walker rests on frame 1 and walks from frame 2.
    const char* walker;
    // Without one, every item is laid on the decor at `firstItemAt` and walks in by itself, and the one before stays
    // where it stopped.
    const char* itemContainer;
    Point firstItemAt;
    Walk firstWalk;
    // Its distance is also the spacing of the items.
    Walk laterWalk;
    // After a skip the walk to the next item takes this long instead: the scene has waited long enough.
    Seconds walkAfterSkip = 800ms;
    // After this much the background looks the same again.
    int backgroundPeriod = scrollingPeriod;
    // With this, the first item comes in from just outside the right edge, by half its own width (its origin is its
    // centre), and the first walk, of `firstWalk`'s time, brings it to this x; `firstItemAt` then gives only its y.
    std::optional<int> firstArrivalX = std::nullopt;
    // The level-3 question is asked once the walker has arrived, rather than as the walk starts.
    bool asksOnArrival = false;
    // The mouth, hidden as a walk starts, comes back this long after, whenever the walk ends; without it, on arrival.
    std::optional<Seconds> mouthBackAfter = std::nullopt;
    // Items placed in turn at these heights and, after the first, these distances from the one before (which the walk
    // covers), each list taken round by the number of items placed before; empty, every item stands at
    // `firstItemAt.y`, `laterWalk.distance` apart.
    std::span<const int> heights = {};
    std::span<const int> spacings = {};
    // The path of a group, in the walker's walking and resting frames, whose children in order are the things it
    // carries: as many are shown as `carried` counts.
    const char* carriedGroup = nullptr;
};

// A character walks along a scrolling background to the next thing to name.
class WalkingView : public ExpView {
public:
    [[nodiscard]] const DisplayObject& presented() const override { return currentItem ? *currentItem : *ui; }

protected:
    explicit WalkingView(const WalkingRules& rules) : rules(rules) { asksOnPresenting = !rules.asksOnArrival; }

    virtual Ref<MovieClip> makeItem(const std::string& key) = 0;
    // The theme's own step as the walker sets off.
    virtual void settingOff() {}
    // The theme's own step once the walker is at the item.
    virtual void arrived() {}
    // The theme's own step as the item is placed (on a walk with a container), with the time that the walk to it
    // takes and the distance that it covers, in the container's units: the item may come in a way of its own meanwhile.
    virtual void comingIn(Seconds /*walk*/, double /*distance*/) {}
    // The walker answers a naming or a skip: the hint and the speech button go, and the mouth for that long.
    void walkerReacts(const char* label, const char* sound, Seconds mouthAway);

    // A skipped thing leaves by itself: `part` (the item, or the child of it that shows what was to be named) turns
    // round and hops away up the scene, growing smaller and fading out within `time`, short of the speech button and
    // the edge of the screen. `perched`, a child of `part` drawn up off the ground (on a branch), first jumps down by
    // `drop`, in its parent's units, to stand on the ground. Gone, it is hidden in its place, so that the next walk is
    // measured from there as after a naming.
    void runsOff(DisplayObject& part, Seconds time, DisplayObject* perched = nullptr, double drop = 0);

    // After a skip, on a walk with a container: the walker sets off at once for the next item, before it is known, so
    // that the child does not wait in front of an empty place. The next item then comes in from beyond the right edge
    // and the walk ends within `aheadArrivesWithin` of it.
    void walkAhead();
    static constexpr Seconds aheadArrivesWithin = 800ms;

    // The carried group's child for a count of carried things (from 1), or none.
    [[nodiscard]] DisplayObject* carriedThing(int count) const;

    Ref<MovieClip> currentItem;
    int carried = 0;

private:
    // The walk of a scene without a container.
    void walkOnDecor(const std::string& key);
    void present(const std::string& key) final;
    void stopWalking();
    // The next walk, and its length in screen units, from the item shown.
    [[nodiscard]] WalkingRules::Walk nextWalk() const;
    [[nodiscard]] double nextDistance(const WalkingRules::Walk& walk) const;
    void showCarried() const;
    void fadeSoundTool(double opacity);

    WalkingRules rules;
    // Where the walk ends, in the container's units. It adds up, so that a walk which is cut short by the next one
    // loses nothing.
    double walked = 0;
    int placed = 0;
    // The walker set off before the next item was known.
    bool walkingAhead = false;
    // The item shown was skipped: the next walk is the quick one.
    bool skipped = false;
    // The item before the one shown, on a walk without a container.
    Ref<MovieClip> earlier;
};

}  // namespace kz
