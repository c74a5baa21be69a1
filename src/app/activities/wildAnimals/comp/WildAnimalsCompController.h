#pragma once

#include <array>

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/DropView.h"
#include "app/activities/mechanics/PlacedWords.h"

namespace kz {

// Level 1: two homes show their first animal during the countdown, so that a muddy one is there to wash when it ends,
// and the other two after one to four seconds. An animal stays four seconds, fades out in half a second, and its home
// stays empty one to four seconds. Half of them come clean, and washing a clean one is wrong. The last muddy one on
// show stays until another has come and shown itself.
inline constexpr Span wildArrivals[] = {{500ms, 2s}, {500ms, 2s}, {1s, 4s}, {1s, 4s}};
inline constexpr Seconds wildFadeOut = 500ms;
inline constexpr SpotsRules wildSpots{
    .firstArrivals = wildArrivals,
    .stay = {4s, 4s},
    .away = {wildFadeOut + 1s, wildFadeOut + 4s},
    .decoysIn = 1,
    .decoysOf = 2,
    .refillAfter = 1s,
    .keepOneFor = 1s,
};

// The animals of each home, and which of those on show is named.
class WildAnimalsCompModel : public ActivityModel {
public:
    WildAnimalsCompModel() : places(*this, wildSpots, level) {}

    // Level 1 starts the homes' timers; levels 2 and 3 fill every home at once.
    void start() { places.start(); }
    // Levels 2 and 3: one of the muddy animals on show.
    void setNewItem() override;

    // The animals of each home come from the scene; a decoy is a clean one.
    PlacedWords places;
};

// Leo washes the animals of the plain: the child drags a muddy one from its home into the tub. At level 1 animals come
// and go by themselves, half of them muddy; from level 2 every home holds a muddy one and the one named is washed.
class WildAnimalsCompView : public DropView {
public:
    WildAnimalsCompView();

    // An animal comes to its home, muddy or clean; during the countdown, all there at once.
    void updateAnimal(const std::string& animal, int home, bool muddy);
    void leave(int home);
    // The animals that the scene has in each home.
    [[nodiscard]] std::vector<std::vector<std::string>> animalsByHome() const;
    [[nodiscard]] bool fits(const DisplayObject& animal, const DisplayObject& basin) const override;

    // The home whose animal the child picked up (level 1), let go, or washed.
    Signal<int> held, putBack, washed;
    // A clean animal has been put into the tub.
    Signal<> washedClean;

private:
    void finish() override;
    [[nodiscard]] int homeOf(const DisplayObject& animal) const;
    void pickedUp(DisplayObject& animal) override;
    void letGo() override;
    void hoverChanged(DisplayObject& basin, bool hovered) override;
    void droppedRight(DisplayObject& animal, DisplayObject& basin) override;
    void droppedWrong(DisplayObject& animal, DisplayObject& basin) override;
    // Washed, it comes out of the tub clean, goes back to its home and shows there a moment before it goes.
    void showWashed(MovieClip& home, int at);

    std::array<MovieClip*, std::size(wildArrivals)> homes{};
    // Where each home stands, and its place among the scene's layers, which a drag that lifts it above the rest
    // gives back to it: the lake's animals stand in its water, which is drawn over their legs.
    std::array<Point, std::size(wildArrivals)> homeAt{};
    std::array<int, std::size(wildArrivals)> layers{};
    std::optional<int> lifted;
    // Level 1: the home whose animal is in the child's hand, kept there while it is held.
    std::optional<int> holding;
};

class WildAnimalsCompController : public GameController<WildAnimalsCompView, WildAnimalsCompModel> {
public:
    WildAnimalsCompController();

private:
    void startDisplayingItems() override;
};

}  // namespace kz
