#pragma once

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/DropView.h"
#include "runtime/core/DrawPool.h"

namespace kz {

// Orders pizzas: a recipe at level 1, one named vegetable from level 2.
class VegetablesCompModel : public ActivityModel {
public:
    using Vegetables = std::vector<std::string>;

    VegetablesCompModel();

    void setNewPizza();

    // What goes on the pizza, and the jars to choose from.
    Signal<Vegetables, Vegetables> newPizza;

private:
    Vegetables vegetablesList;
    DrawPool<> vegetablesLeft;
    DrawPool<Vegetables> pizzaLeft;
};

// A pizza slides in, and the child drags the jars that it needs onto it.
class VegetablesCompView : public DropView {
public:
    VegetablesCompView();

    void updateNewPizza(const std::vector<std::string>& goodItems, const std::vector<std::string>& jarList);
    [[nodiscard]] bool fits(const DisplayObject& jar, const DisplayObject& zone) const override;

    Signal<> pizzaFinished;

private:
    void resetIngredients();
    void cookReacts(const char* label, Seconds time);
    void pickedUp(DisplayObject& jar) override;
    void hoverChanged(DisplayObject& zone, bool hovered) override;
    void droppedRight(DisplayObject& jar, DisplayObject& zone) override;
    void droppedWrong(DisplayObject& jar, DisplayObject& zone) override;

    Ref<MovieClip> currentPizza;
    std::vector<std::string> currentPizzaIngredients;
    std::string lastSpoken;
};

class VegetablesCompController : public GameController<VegetablesCompView, VegetablesCompModel> {
    void startDisplayingItems() override;
};

}  // namespace kz
