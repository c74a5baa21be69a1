#pragma once

#include <array>

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/DropView.h"
#include "app/activities/mechanics/Spots.h"

namespace kz {

// The animals of each home, and which of those on show is named.
class WildAnimalsCompModel : public ActivityModel {
public:
    // A home, by its place in `homes`, gets an animal of its own list; the same one may come again.
    void getNewAnimal(int home);
    // Levels 2 and 3: one of the animals on show that has not been named yet.
    void setNewItem() override;

    // The home and its animal.
    Signal<int, std::string> newAnimal;

    struct Home {
        const char* name;
        std::vector<std::string> animals;
    };
    static const std::array<Home, 4> homes;

private:
    std::vector<std::string> animalsOnStage;
};

// Leo washes the animals of the plain: the child drags a muddy one from its home into the tub. At level 1 animals come
// and go by themselves, half of them muddy; from level 2 every home holds a muddy one and the one named is washed.
class WildAnimalsCompView : public DropView {
public:
    WildAnimalsCompView();

    // Level 1 starts the homes' timers; levels 2 and 3 fill every home at once.
    void initAnimals();
    void updateAnimal(int home, const std::string& animal);
    [[nodiscard]] bool fits(const DisplayObject& animal, const DisplayObject& basin) const override;

    Signal<int> newAnimalNeeded;

private:
    void finish() override;
    [[nodiscard]] int homeOf(const DisplayObject& animal) const;
    void leave(int home);
    void pickedUp(DisplayObject& animal) override;
    void letGo() override;
    void hoverChanged(DisplayObject& basin, bool hovered) override;
    void droppedRight(DisplayObject& animal, DisplayObject& basin) override;
    void droppedWrong(DisplayObject& animal, DisplayObject& basin) override;

    std::array<MovieClip*, 4> homes{};
    // The animal of each home is muddy.
    std::array<bool, 4> muddy{};
    Spots spots;
    // Level 1: the home whose animal is in the child's hand, kept there while it is held.
    std::optional<int> held;
    bool fillingAtOnce = false;
};

class WildAnimalsCompController : public GameController<WildAnimalsCompView, WildAnimalsCompModel> {
public:
    WildAnimalsCompController();

private:
    void startDisplayingItems() override;
};

}  // namespace kz
