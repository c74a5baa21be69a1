#pragma once

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/Rooms.h"
#include "runtime/core/DrawPool.h"

namespace kz {

// Builds houses of three rooms upstairs and three downstairs, and names their rooms. Which rooms are of which floor,
// the scene says.
class HouseCompModel : public ActivityModel {
public:
    HouseCompModel(std::vector<std::string> upstairs, std::vector<std::string> downstairs);

    void setNewItem() override;
    // Level 1: the room has been found and leaves the house.
    void removeRoom();

    // The rooms upstairs, then those downstairs.
    Signal<std::vector<std::string>, std::vector<std::string>> newHouse;

    static constexpr int roomsPerFloor = 3;

private:
    void setNewHouse();

    DrawPool<> roomsUp, roomsDown;
    bool built = false;
    // The rooms still to be found, or from level 2 still to be named.
    std::vector<std::string> currentHouse;
};

// The child takes the boy into the room where a golden key shows (level 1) or that is named, and he holds up its key; a
// found room then has its light on.
class HouseCompView : public RoomsView {
public:
    HouseCompView();

    void updateHouse(const std::vector<std::string>& up, const std::vector<std::string>& down);
    void updateNewItem(const std::string& key) override;
    // The boy shows in the room on its free spot, glad or sorry, wholly inside its opening in the house's front.
    void standIn(MovieClip& room, const std::string& label) const;

private:
    void markerShows(MovieClip& room) override;
    [[nodiscard]] Rect goodMarkOn(const MovieClip& room) const override;
    void enteredRight(MovieClip& room) override;
    void enteredWrong(MovieClip& room) override;
    void pickedUp(DisplayObject& thing) override;
    void letGo() override;
    void onCountdownFinished() override;

    // Level 1: the countdown has ended, and the first room asked for while it ran.
    bool countedDown = false;
    std::string firstKey;
};

class HouseCompController : public GameController<HouseCompView, HouseCompModel> {
public:
    HouseCompController();

private:
    explicit HouseCompController(const Ref<HouseCompView>& view);
    void startDisplayingItems() override;
};

}  // namespace kz
