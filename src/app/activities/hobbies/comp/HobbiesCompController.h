#pragma once

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/DropView.h"
#include "runtime/core/DrawPool.h"

namespace kz {

// Deals the hobbies four photos at a time, and asks for the photos of a set one after another.
class HobbiesCompModel : public ActivityModel {
public:
    HobbiesCompModel();

    void setNewPhotoSet();
    // After the last photo of a set, deals the next set and asks for its first photo a second later.
    void setNewItem() override;

    Signal<std::vector<std::string>> newPhotoSet;

private:
    DrawPool<> itemsLeft;
    // The photos of the set that have not been placed.
    std::vector<std::string> photosOnStage;
};

// Four photos lie on the table in front of an open album with four places. At level 1 each place shows which photo
// goes there; from level 2 the photo asked for goes onto any free place. A full album page turns for the next set.
class HobbiesCompView : public DropView {
public:
    HobbiesCompView();

    void updatePhotoSet(const std::vector<std::string>& keys);
    [[nodiscard]] bool fits(const DisplayObject& photo, const DisplayObject& place) const override;

private:
    [[nodiscard]] static int indexIn(const std::vector<MovieClip*>& clips, const DisplayObject& clip);
    void pageTurned();
    Ref<DisplayObject> standIn(DisplayObject& photo) override;
    void pickedUp(DisplayObject& photo) override;
    void hoverChanged(DisplayObject& place, bool hovered) override;
    void droppedRight(DisplayObject& photo, DisplayObject& place) override;
    void droppedWrong(DisplayObject& photo, DisplayObject& place) override;

    std::vector<MovieClip*> photos, places, albumPhotos;
    // What each photo on the table shows, and at level 1 what each place of the album asks for.
    std::vector<std::string> photoKeys, placeKeys;
    std::string lastSpoken;
};

class HobbiesCompController : public GameController<HobbiesCompView, HobbiesCompModel> {
public:
    HobbiesCompController();

private:
    void startDisplayingItems() override;
};

}  // namespace kz
