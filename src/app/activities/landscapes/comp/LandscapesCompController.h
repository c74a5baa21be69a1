#pragma once

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/DropView.h"
#include "runtime/core/DrawPool.h"

namespace kz {

// Asks for each landscape in turn, shown among three others.
class LandscapesCompModel : public ActivityModel {
public:
    LandscapesCompModel();

    void setNewItem() override;

    // The landscape asked for, and the four to choose from, the one asked among them.
    Signal<std::string, std::vector<std::string>> newSet;

private:
    DrawPool<> itemsLeft;
};

// An empty picture frame is hung on the gallery's wall, and four paintings stand below it; the child hangs the one
// asked for in the frame. At level 1 the frame shows a sketch of it, and its name is heard once it hangs.
class LandscapesCompView : public DropView {
public:
    LandscapesCompView();

    void updateNewSet(const std::string& target, const std::vector<std::string>& landscapes);
    [[nodiscard]] bool fits(const DisplayObject& painting, const DisplayObject& zone) const override;

private:
    void pickedUp(DisplayObject& painting) override;
    void hoverChanged(DisplayObject& zone, bool hovered) override;
    void droppedRight(DisplayObject& painting, DisplayObject& zone) override;
    void droppedWrong(DisplayObject& painting, DisplayObject& zone) override;
    void clearSlots();

    MovieClip& frame;
    MovieClip& character;
    // Where the frame hangs.
    double frameOnWall = 0;
};

class LandscapesCompController : public GameController<LandscapesCompView, LandscapesCompModel> {
    void startDisplayingItems() override;
};

}  // namespace kz
