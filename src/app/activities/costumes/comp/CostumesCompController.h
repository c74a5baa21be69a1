#pragma once

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/DropView.h"
#include "app/activities/mechanics/Stream.h"

namespace kz {

// A costume every 2 s from the start, the lifts taking turns. At every level the target is drawn once two costumes
// can be taken from the lifts: the first during the countdown, as soon as a second one comes into reach, so that it is
// asked for when the countdown ends; after each good answer, when the controller asks for the next one, looked for
// four times a second until they can.
inline constexpr StreamRules costumesStream{
    .firstLevelInterval = 2s,
    .interval = 2s,
    .firstAfter = 0s,
    .targetAmong = 2,
    .retry = 250ms,
    // Never from a removal: a costume whose ride ended while the child held it still earns the next target.
    .nextTargetFrom = 4,
};

// Sends the theme's costumes onto the lifts, none twice at a time.
class CostumesCompModel : public StreamModel {
public:
    CostumesCompModel();
};

// Two lifts carry costumes past: the left one up through the ceiling, the right one down through the floor; the one
// asked for waits in sight until it is brought or another is asked for. The child
// brings the elf the costume asked for (shown in his bubble at level 1, spoken from level 2), and he puts it on.
class CostumesCompView : public DropView {
public:
    CostumesCompView();

    // The first costume rides the right lift down, the second the left lift up, and so on.
    void addItemToMachine(const std::string& key);
    void updateNewItem(const std::string& key) override;
    [[nodiscard]] bool fits(const DisplayObject& costume, const DisplayObject& elf) const override;
    // What the elf wears: "lutin" for his own clothes.
    [[nodiscard]] const std::string& worn() const { return elf->name; }
    // The costumes on the lifts that the child can take now, once there are two of them, so that he has a choice.
    [[nodiscard]] std::vector<std::string> askable() const;

    // The costumes on the lifts; each reports once when it leaves, at the end of its ride or on the elf.
    StreamStage machines;
    // A costume has come between the housings, where the child can take it.
    Signal<> moreInReach;

private:
    Ref<DisplayObject> standIn(DisplayObject& costume) override;
    void showPressed(DisplayObject& costume, bool shown) override;
    void pickedUp(DisplayObject& costume) override;
    void letGo() override;
    void hoverChanged(DisplayObject& elf, bool hovered) override;
    void droppedRight(DisplayObject& costume, DisplayObject& elf) override;
    void droppedWrong(DisplayObject& costume, DisplayObject& elf) override;
    void droppedOutside(DisplayObject& costume) override;
    // Rides on to the next edge of the reach, or to the end, and is offered only within the reach.
    void ride(const Ref<MovieClip>& costume, double from, bool rising);
    [[nodiscard]] static bool inReach(double at, bool rising);
    void offerOnLift(const Ref<MovieClip>& costume);
    void rideEnded(const Ref<MovieClip>& costume);
    // What is seen of a costume between the housings of its lift. A wrong one's cross goes there, on the costume back
    // on its lift: where it was let go the elf stands, whose face and body marks keep off, and pushed aside from him
    // the cross would come far from both. Off its lift, where it was let go.
    [[nodiscard]] Rect seenOnItsLift(const DisplayObject& costume) const;
    // A costume's height on its lift, in design units, as it is now.
    [[nodiscard]] static double unitsAt(const DisplayObject& costume);
    void runCable(bool rising);
    // A lift stops, its chain and all it carries, while the costume asked for waits at its way out; both go on once
    // another is asked for.
    void stopLift(bool rising);
    void startLifts();
    void dress(const std::string& costume);
    void undress();

    MovieClip& machine1;
    MovieClip& machine2;
    MovieClip& bubble;
    Ref<MovieClip> elf;
    // The elf in the costume carried, unseen, while the child may still give it to him.
    Ref<MovieClip> dressedAhead;
    int costumesSent = 0;
    // Whether the bubble has shown a costume yet.
    bool asked = false;
    bool liftStopped1 = false;
    bool liftStopped2 = false;
};

class CostumesCompController : public GameController<CostumesCompView, CostumesCompModel> {
public:
    CostumesCompController();

private:
    void startDisplayingItems() override;
};

}  // namespace kz
