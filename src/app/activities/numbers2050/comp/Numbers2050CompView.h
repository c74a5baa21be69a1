#pragma once

#include "app/activities/mechanics/DropView.h"
#include "app/activities/mechanics/Spots.h"

namespace kz {

// A garden with five hiding places. The child gives numbered eggs to the egg hunter: at level 1 any egg, once tapped
// out of hiding; from level 2 the one whose number is said.
class Numbers2050CompView : public DropView {
public:
    Numbers2050CompView();

    // Level 1: the places start to fill.
    void initTimers();
    // Level 1: an egg peeks out of that place.
    void addNewEgg(int place, const std::string& number);
    // From level 2: five eggs at once, one for each place.
    void updateEggs(const std::vector<std::string>& eggList);
    [[nodiscard]] bool fits(const DisplayObject& egg, const DisplayObject& hunter) const override;
    [[nodiscard]] std::vector<Rect> keptClearOfHint() const override;

    // Level 1: an egg is due at that place.
    Signal<int> eggTimerComplete;

private:
    struct Place {
        MovieClip& clip;
        MovieClip& egg;
        MovieClip& hiddenEgg;
        std::string number;
    };

    [[nodiscard]] Place& placeOf(const DisplayObject& egg);
    [[nodiscard]] const Place& placeOf(const DisplayObject& egg) const;
    [[nodiscard]] int indexOf(const Place& place) const;
    void print(Place& place, const std::string& number);
    // Level 1: the peeking egg, or its hiding place, is tapped.
    void bringOut(Place& place);
    void goBack(int place);
    void onCountdownFinished() override;
    // The egg that the child can take now nearest the hunter, as it is seen: out of hiding, or peeking out.
    [[nodiscard]] Ref<DisplayObject> eggNearestHunter() const;
    // That egg, for a hand to show it being carried.
    Ref<DisplayObject> eggForHand();
    [[nodiscard]] Point hunterBasket() const;
    // The hand's way from a point of the stage towards the basket, in design units.
    [[nodiscard]] Point wayToBasket(Point from) const;
    [[nodiscard]] Point wayFromHandStart() const;

    Ref<DisplayObject> standIn(DisplayObject& egg) override;
    void showPressed(DisplayObject& egg, bool shown) override;
    void pickedUp(DisplayObject& egg) override;
    void droppedRight(DisplayObject& egg, DisplayObject& hunter) override;
    void droppedWrong(DisplayObject& egg, DisplayObject& hunter) override;

    // From level 2, an egg with no number for the hand to carry.
    [[nodiscard]] Ref<DisplayObject> plainEgg() const;

    std::vector<Place> places;
    Spots spots;
    // From level 2, the spot of the lawn from which the hand carries it: clear of every egg.
    Ref<DisplayObject> handStart;
};

}  // namespace kz
