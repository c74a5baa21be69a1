#pragma once

#include <array>
#include <string>

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/DropView.h"
#include "runtime/core/DrawPool.h"

namespace kz {

// What the five televisions show, and the action asked for among them.
class VerbsCompModel : public ActivityModel {
public:
    static constexpr int televisions = 5;
    static constexpr int colours = 5;

    VerbsCompModel();

    // Gives every empty television an action, and each a colour of its own choosing.
    void getTVAction();
    // The action was shot: the first television that showed it gets another, and a new one is asked for.
    void validateAction(const std::string& key);
    // Asks for the action of one of the televisions, drawn at random: the same one may come again.
    void setNewItem() override;

    [[nodiscard]] const std::array<std::string, televisions>& shown() const { return actionsOnTV; }

    // The action, the television and its colour, 1 to 5.
    Signal<std::string, int, int> newTV;

private:
    std::array<std::string, televisions> actionsOnTV;
    DrawPool<> pool;
};

// The film set: five televisions show actors doing things, and the child carries the one that shows the action to
// the window of the film strip. At level 1 the action waits in the window, with its sound, and picking a
// television up says its verb; from level 2 it is named. A good take goes big onto the strip, which rolls on, the
// director cheers, and three seconds later that television shows something else and the next action comes.
class VerbsCompView : public DropView {
public:
    VerbsCompView();

    void setNewTVAction(const std::string& action, int tv, int colour);
    void setNewItem(const std::string& key);
    [[nodiscard]] bool fits(const DisplayObject& tv, const DisplayObject& window) const override;
    // The action's take cut round close about who does it, without the television.
    [[nodiscard]] Ref<DisplayObject> hintPicture(const std::string& word) const override;

    // Three seconds after a good take.
    Signal<std::string> actionValidated;

    // The pictures on the strip, oldest first.
    [[nodiscard]] const std::vector<Ref<MovieClip>>& takes() const { return reelClipList; }

private:
    void pickedUp(DisplayObject& tv) override;
    void hoverChanged(DisplayObject& window, bool hovered) override;
    void droppedRight(DisplayObject& tv, DisplayObject& window) override;
    void droppedWrong(DisplayObject& tv, DisplayObject& window) override;
    void finish() override;

    [[nodiscard]] int slotOf(const DisplayObject& tv) const;
    MovieClip& putOnReel(const std::string& action, int frame);
    void rollReel();
    void backToSlot(MovieClip& tv);

    MovieClip& reel;
    MovieClip& back;
    MovieClip& window;
    const Ref<Sprite> tvLayer;
    std::array<Ref<MovieClip>, VerbsCompModel::televisions> tvActionClipList;
    std::array<std::string, VerbsCompModel::televisions> actionOf;
    std::vector<Ref<MovieClip>> reelClipList;
    Ref<MovieClip> movedTV;
    bool howToDragShown = false;
};

class VerbsCompController : public GameController<VerbsCompView, VerbsCompModel> {
public:
    VerbsCompController();

private:
    void startDisplayingItems() override;
};

}  // namespace kz
