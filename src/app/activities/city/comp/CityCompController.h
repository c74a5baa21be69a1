#pragma once

#include <array>

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/DropView.h"
#include "runtime/core/DrawPool.h"

namespace kz {

// Lays out maps of six buildings, each of which has its turn.
class CityCompModel : public ActivityModel {
public:
    CityCompModel();

    void setNewMap();
    void setNewItem() override;

    // Two buildings for the left, two for the centre, two for the right.
    Signal<std::vector<std::string>> newMap;

private:
    std::array<DrawPool<>, 3> buildingsLeft;
    std::vector<std::string> currentMap;
};

// The child drags the fire truck to the building that burns (level 1) or that is named. Its firefighter is glad when
// a fire is put out, and sorry at a wrong building or one that burned down.
class CityCompView : public DropView {
public:
    CityCompView();

    void updateMap(const std::vector<std::string>& map);
    void updateNewItem(const std::string& key) override;
    [[nodiscard]] bool fits(const DisplayObject& thing, const DisplayObject& building) const override;
    void pause() override;
    void resume() override;

    Signal<> buildingBurned;
    Signal<> fireStopped;

private:
    void burnDown();
    void pickedUp(DisplayObject& thing) override;
    void letGo() override;
    void hoverChanged(DisplayObject& building, bool hovered) override;
    void droppedRight(DisplayObject& thing, DisplayObject& building) override;
    void droppedWrong(DisplayObject& thing, DisplayObject& building) override;

    Ref<MovieClip> truck;
    // The target's building, until its fire is out or it has burned down.
    Ref<MovieClip> currentBuilding;
    Timer burningTimer{1s, 1};
};

class CityCompController : public GameController<CityCompView, CityCompModel> {
public:
    CityCompController();

private:
    void startDisplayingItems() override;
};

}  // namespace kz
