#pragma once

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/Rooms.h"
#include "runtime/core/DrawPool.h"

namespace kz {

// Gives the school's rooms sets of five subjects, every subject before any comes again, and asks for each of the set
// until all are found.
class SchoolSubjectsCompModel : public ActivityModel {
public:
    SchoolSubjectsCompModel();

    void setNewRoomSet();
    void setNewItem() override;
    // The room asked for has been found.
    void validateRoom();

    Signal<std::vector<std::string>> newRoomSet;

    static constexpr int roomsPerSet = 5;

private:
    DrawPool<> subjects;
    // The subjects of the set still to be found.
    std::vector<std::string> currentRoomSet;
};

// The child takes the pupil to the classroom where the teacher waits (level 1) or that is named; there the pupil stays
// until the next one is asked for.
class SchoolSubjectsCompView : public RoomsView {
public:
    SchoolSubjectsCompView();

    void updateRooms(const std::vector<std::string>& set);

private:
    void markerShows(MovieClip& room) override;
    void enteredRight(MovieClip& room) override;
    void enteredWrong(MovieClip& room) override;
    void pickedUp(DisplayObject& thing) override;
};

class SchoolSubjectsCompController : public GameController<SchoolSubjectsCompView, SchoolSubjectsCompModel> {
public:
    SchoolSubjectsCompController();

private:
    void startDisplayingItems() override;
};

}  // namespace kz
