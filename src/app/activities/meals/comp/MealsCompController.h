#pragma once

#include "app/activities/ActivityController.h"
#include "app/activities/meals/comp/MealsCompDish.h"
#include "app/activities/mechanics/DropView.h"
#include "app/activities/mechanics/Stream.h"
#include "app/activities/mechanics/WishBubble.h"
#include "runtime/core/DrawPool.h"

namespace kz {

// A dish every 2 s from the countdown on, far enough apart on the belts that none hides another, even as one drops onto
// the next belt behind another, and few enough for a child to search among. A target is drawn once two dishes ride, so
// that the first is wanted when the countdown ends; the controller asks for the next one after each good answer, at
// every level.
inline constexpr StreamRules mealsStream{
    .firstLevelInterval = 2s,
    .interval = 2s,
    .firstAfter = 0s,
    .targetAmong = 2,
    .retry = 2s,
    .nextTargetFrom = 4,
};

// Sends the dishes: each pass through the menu brings every dish once, and one drawn while it is already riding is
// passed over for that pass.
class MealsCompModel : public StreamModel {
public:
    MealsCompModel();

    // Sends that many dishes at once, for the belts to be full as play begins.
    void sendAhead(int count);

private:
    std::string drawThing() override;

    DrawPool<> itemsLeft;
    std::size_t menuSize;
};

// Dishes ride three belts down the kitchen, as wide as the screen. The child drags the one wanted onto the boy: at
// level 1 the one in his bubble, from level 2 the one named. A dish let go anywhere else goes on riding.
class MealsCompView : public DropView {
public:
    MealsCompView();

    void addItemToTreadmill(const std::string& key);
    // Where the dishes go that are on the belts already as play begins, as far apart along the way as those that
    // come one by one: how many there are. The next dishes sent go there, the furthest first.
    int fillBelts();
    // At level 1 the wanted dish shows in the bubble; from level 2 it is said.
    void updateNewItem(const std::string& key) override;
    [[nodiscard]] bool fits(const DisplayObject& dish, const DisplayObject& character) const override;
    // Besides the boy and the dishes there now, everywhere a dish rides or falls from belt to belt.
    [[nodiscard]] std::vector<Rect> keptClearOfHint() const override;
    // The dish as it rides the belt, without its shadow.
    [[nodiscard]] Ref<DisplayObject> hintPicture(const std::string& key) const override;

    void pause() override;
    void resume() override;

    // The dishes that may be asked for now: wholly there, and riding on long enough to be found and taken.
    [[nodiscard]] std::vector<std::string> askable() const;

    // The dishes on the belts; each leaves once, given to the boy or fallen off the last belt.
    StreamStage dishes;

private:
    Ref<DisplayObject> standIn(DisplayObject& dish) override;
    void pickedUp(DisplayObject& dish) override;
    void hoverChanged(DisplayObject& character, bool hovered) override;
    void droppedRight(DisplayObject& dish, DisplayObject& character) override;
    void droppedWrong(DisplayObject& dish, DisplayObject& character) override;
    void finish() override;
    void dishLeft(DisplayObject& dish, bool validated);
    // A copy of the dish where the child let it go, on top of the kitchen.
    Ref<DisplayObject> copyWhereDropped(DisplayObject& dish);
    // Where a thing's origin is, in the kitchen's units.
    [[nodiscard]] Point inKitchen(const DisplayObject& thing) const;
    // Stretches the belts across the screen and puts the boy near its left edge: how far he moved, in design units.
    double layOut();

    MovieClip& character;
    MovieClip* mouth = nullptr;
    WishBubble bubble;
    const Ref<Sprite> millSprite;
    MealsRoute route;
    // How far along the way the next dishes start, in the belts' units.
    std::vector<double> ahead;
};

class MealsCompController : public GameController<MealsCompView, MealsCompModel> {
public:
    MealsCompController();

private:
    void startDisplayingItems() override;
};

}  // namespace kz
