#pragma once

#include <array>
#include <cstdint>

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/DropView.h"
#include "app/activities/mechanics/WordSets.h"

namespace kz {

// Lays out maps of six buildings, each of which has its turn.
class CityCompModel : public ActivityModel {
public:
    CityCompModel();

    void setNewMap();
    void setNewItem() override;

    // Six different buildings, for the left, centre and right of the two streets. Every building of the theme is on
    // a map before any comes again.
    Signal<std::vector<std::string>> newMap;

    static constexpr int buildingsPerMap = 6;

private:
    WordSets maps;
};

// The child drags the fire truck to the building that burns (level 1) or that is named. Its firefighter is glad when
// a fire is put out and sorry at a wrong building; a building left to burn goes out sooty, blaming no one.
class CityCompView : public DropView {
public:
    CityCompView();

    void updateMap(const std::vector<std::string>& map);
    void updateNewItem(const std::string& key) override;
    [[nodiscard]] bool fits(const DisplayObject& thing, const DisplayObject& building) const override;
    // Every choice is a building: the hint shows the part of the place asked that tells it from the others, large.
    [[nodiscard]] Ref<DisplayObject> hintPicture(const std::string& key) const override;
    void pause() override;
    void resume() override;

    Signal<> buildingBurned;
    Signal<> fireStopped;

private:
    void onCountdownFinished() override;
    void startBurning();
    void burnDown();
    void pickedUp(DisplayObject& thing) override;
    void letGo() override;
    void hoverChanged(DisplayObject& building, bool hovered) override;
    void droppedRight(DisplayObject& thing, DisplayObject& building) override;
    void droppedWrong(DisplayObject& thing, DisplayObject& building) override;
    // Only to the building on fire: between fires, and at a building that burned down, there is nothing to do.
    [[nodiscard]] bool handGoesAnywhere() const override;
    // Level 1: the fire was lit in this frame, after any drop that the frame judges: what was let go met no fire.
    [[nodiscard]] bool justLit() const;

    Ref<MovieClip> truck;
    // The target's building, until its fire is out or it has burned down.
    Ref<MovieClip> currentBuilding;
    std::int64_t litInFrame = -1;
    Timer burningTimer{1s, 1};
};

class CityCompController : public GameController<CityCompView, CityCompModel> {
public:
    CityCompController();

private:
    void startDisplayingItems() override;
};

}  // namespace kz
