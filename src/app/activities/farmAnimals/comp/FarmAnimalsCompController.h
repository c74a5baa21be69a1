#pragma once

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/DropView.h"
#include "app/activities/mechanics/PlacedWords.h"

namespace kz {

// Level 1: the five spots of the yard fill at once; an occupant stays 3 to 5 s, and the next comes 2.5 s after it has
// gone. About one in two is a child, who belongs outside the barn.
inline constexpr Span farmArrivals[] = {{0s, 0s}, {0s, 0s}, {0s, 0s}, {0s, 0s}, {0s, 0s}};
inline constexpr SpotsRules farmSpots{
    .firstArrivals = farmArrivals,
    .stay = {3s, 5s},
    .away = {2500ms, 2500ms},
    .decoysIn = 11,
    .decoysOf = 20,
    .refillAfter = 1s,
};

// The animals of the yard's five spots, each spot showing one at a time, and the one asked for among those shown.
class FarmAnimalsCompModel : public ActivityModel {
public:
    FarmAnimalsCompModel();

    // Level 1 starts the spots' timers; levels 2 and 3 fill the five spots at once.
    void start() { places.start(); }
    // Among the animals shown, once the back spot has shown one. At level 1 nothing is said.
    void setNewItem() override;

    // The child has picked up the occupant of a spot: it stays until let go.
    void held(int spot) { places.keep(spot); }
    // Let go: at level 1 it stays its whole time again from now on.
    void putBack(int spot) { places.stayAnew(spot); }
    // The occupant went into the barn, or was sent away from it: the spot gets another.
    void taken(int spot) { places.foundAt(spot); }

    // The animals of each spot come from the scene, from the front of the yard to the fence; a decoy is a child.
    PlacedWords places;

private:
    bool backSpotShown = false;
};

// The child drags an animal from the yard onto the barn, whose doors open while it is over them; Charlie takes in the
// animals, and sends back a child or an animal he did not ask for.
class FarmAnimalsCompView : public DropView {
public:
    FarmAnimalsCompView();

    // What comes to a spot: an animal, or a child.
    void addAnimal(const std::string& animal, int spot);
    void addChild(int spot);
    void animalLeft(int spot);
    // The animals that the scene has on each spot, the first in front.
    [[nodiscard]] std::vector<std::vector<std::string>> animalsBySpot() const;
    [[nodiscard]] bool fits(const DisplayObject& thing, const DisplayObject& zone) const override;

    Signal<int> held, putBack, taken;

private:
    [[nodiscard]] MovieClip& occupant(int spot) const;
    void show(MovieClip& clip);
    [[nodiscard]] static int spotOf(const DisplayObject& thing);
    void fadeOut(MovieClip& clip);
    void pickedUp(DisplayObject& thing) override;
    void letGo() override;
    void hoverChanged(DisplayObject& zone, bool hovered) override;
    void droppedRight(DisplayObject& thing, DisplayObject& zone) override;
    void droppedWrong(DisplayObject& thing, DisplayObject& zone) override;
    void finish() override;

    MovieClip& farmer;
    MovieClip& barn;
    // The spot of the occupant being dragged.
    std::optional<int> carried;
};

class FarmAnimalsCompController : public GameController<FarmAnimalsCompView, FarmAnimalsCompModel> {
public:
    FarmAnimalsCompController();

private:
    void startDisplayingItems() override;
};

}  // namespace kz
