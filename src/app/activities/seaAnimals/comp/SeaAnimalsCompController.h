#pragma once

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/DropView.h"
#include "runtime/core/DrawPool.h"

namespace kz {

// Keeps four different sea animals on stage, two swimmers and two of the sea floor, and names one of them at a time.
class SeaAnimalsCompModel : public ActivityModel {
public:
    SeaAnimalsCompModel();

    // The animals that swim, as the scene lists them; the others walk. Called before the first animal comes.
    void setSwimmers(std::vector<std::string> animals);

    // A new animal, of the place's kind and not on stage yet.
    void getNewAnimal(const std::string& place);
    // The found animal leaves the stage, and one of those still there is named.
    void setNewItem() override;

    [[nodiscard]] const std::vector<std::string>& onStage() const { return animalsOnStage; }

    Signal<std::string, std::string> newAnimal;

private:
    std::vector<std::string> swimmers;
    DrawPool<> itemsLeft;
    std::vector<std::string> animalsOnStage;
};

// The child carries a jewel from the chest to the sea animal that is named; the animal puts it on and swims off, and
// another of its kind takes its place.
class SeaAnimalsCompView : public DropView {
public:
    SeaAnimalsCompView();

    // The animals that swim.
    [[nodiscard]] std::vector<std::string> swimmers() const;
    void initAnimals();
    void addNewAnimal(const std::string& place, const std::string& animal);
    void updateNewItem(const std::string& key) override;
    [[nodiscard]] bool fits(const DisplayObject& jewel, const DisplayObject& zone) const override;

    Signal<std::string> needNewAnimal;

private:
    void pickedUp(DisplayObject& jewel) override;
    void hoverChanged(DisplayObject& zone, bool hovered) override;
    void droppedRight(DisplayObject& jewel, DisplayObject& zone) override;
    void droppedWrong(DisplayObject& jewel, DisplayObject& zone) override;
    void floatSwimmers();
    // Lays the reef out over the width of the screen.
    void spreadOverScreen();

    std::string lastNamed;
};

class SeaAnimalsCompController : public GameController<SeaAnimalsCompView, SeaAnimalsCompModel> {
public:
    SeaAnimalsCompController();

private:
    void startDisplayingItems() override;
};

}  // namespace kz
