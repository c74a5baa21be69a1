#pragma once

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/DropView.h"
#include "runtime/core/DrawPool.h"

namespace kz {

// The kit of the hut's zones, each zone drawn without repeat for its own slots, and at level 1 the sets that Oliver
// wants, one after another without repeat.
class WinterSportsCompModel : public ActivityModel {
public:
    // The things of each zone and the number of its slots, and the sets, as the scene gives them.
    void setKit(const std::vector<std::vector<std::string>>& zoneWords, const std::vector<int>& slotCounts,
                const std::vector<std::vector<std::string>>& kitSets);
    // Level 1: the first set; levels 2 and 3: a different thing in every slot.
    void fillStage();
    void setNewPicture();
    // Levels 2 and 3: one of the things on stage.
    void setNewItem() override;
    // A thing was given to Oliver: its slot takes another of its zone at once.
    void removeItem(const std::string& key, int zone, int slot);

    // The set's number from 1, the things of each zone's slots, and the set's own things.
    Signal<int, std::vector<std::vector<std::string>>, std::vector<std::string>> newPicture;
    // A thing, its zone and its slot, both from 1.
    Signal<std::string, int, int> newItemToAdd;

private:
    void setItemToAdd(int zone, int slot, const std::string& leaving = {});
    [[nodiscard]] int zoneOf(const std::string& key) const;

    std::vector<std::vector<std::string>> zones;
    std::vector<int> slots;
    std::vector<DrawPool<>> pools;
    std::vector<std::vector<std::string>> sets;
    std::optional<DrawPool<int>> pictures;
    std::vector<std::string> itemsOnStage;
};

// Oliver waits in front of the kit hut. The child takes him what he wants, from the rack, the bench, the shelves or
// the snow: at level 1 all the things of the set in his bubble, in any order; from level 2 the thing named.
class WinterSportsCompView : public DropView {
public:
    WinterSportsCompView();

    // What the scene keeps in each zone, its slots, and the sets that Oliver may want.
    [[nodiscard]] std::vector<std::vector<std::string>> zoneWords() const;
    [[nodiscard]] std::vector<int> slotCounts() const;
    [[nodiscard]] std::vector<std::vector<std::string>> kitSets() const;

    void addItemToStage(const std::string& key, int zone, int slot);
    void setNewPicture(int picture, const std::vector<std::vector<std::string>>& zoneThings,
                       const std::vector<std::string>& wanted);
    [[nodiscard]] bool fits(const DisplayObject& thing, const DisplayObject& oliver) const override;
    // Level 1: what Oliver still wants.
    [[nodiscard]] const std::vector<std::string>& stillWanted() const { return correct; }

    // Levels 2 and 3: the thing given, its zone and its slot.
    Signal<std::string, int, int> removeItem;
    // Level 1: the thing given, under which the answer counts.
    Signal<std::string> placed;
    // Level 1: the whole set has been given.
    Signal<> pictureFinished;

private:
    [[nodiscard]] MovieClip& slot(int zone, int n) const;
    Ref<MovieClip> place(const std::string& key, int zone, int n);
    void clearSlots();
    Ref<DisplayObject> standIn(DisplayObject& thing) override;
    void pickedUp(DisplayObject& thing) override;
    void hoverChanged(DisplayObject& oliver, bool hovered) override;
    void droppedRight(DisplayObject& thing, DisplayObject& oliver) override;
    void droppedWrong(DisplayObject& thing, DisplayObject& oliver) override;
    void droppedOutside(DisplayObject& thing) override;

    MovieClip& character;
    MovieClip& picture;
    std::vector<std::string> correct;
};

class WinterSportsCompController : public GameController<WinterSportsCompView, WinterSportsCompModel> {
public:
    WinterSportsCompController();

private:
    void startDisplayingItems() override;
};

}  // namespace kz
