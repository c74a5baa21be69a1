#pragma once

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/DropView.h"
#include "app/model/ActivityContent.h"
#include "runtime/core/DrawPool.h"

namespace kz {

// Fills six frames with camping gear. At level 1 it deals the sets of the noticeboard, each with bear pictures of
// its own gear, and a set is done once all its gear is given; from level 2 each frame shows gear drawn from the whole
// vocabulary (after the pool refills, two frames may show the same), one of them is named, and a given frame is
// refilled in its own slot.
class CampingCompModel : public ActivityModel {
public:
    using GearSet = std::vector<std::string>;

    static constexpr int slots = 6;

    // The sets of level 1, as the noticeboard shows them. Called before the first deal.
    void setFrameSets(std::vector<GearSet> sets);
    void initFrames();
    void setNewItem() override;
    // A good frame has left that slot.
    void removeFrame(int slot);

    // What a slot shows: gear, or its bear picture.
    Signal<std::string, int> newFrame;
    // Level 1: the set, and its place among the sets.
    Signal<GearSet, int> newFrameSet;

    // The bear pictures dealt beside a set: as many as the slots it leaves, from its second piece on for a set of four,
    // else from its first.
    [[nodiscard]] static std::vector<std::string> decoysOf(const GearSet& set);

private:
    void drawFor(int slot);

    DrawPool<> itemsLeft{ActivityContent::themeWords()};
    std::vector<std::string> frameList = std::vector<std::string>(slots);
    std::vector<GearSet> frameSetList;
    std::vector<int> frameSetLeft;
    int framesValidated = 0;
    int currentSet = -1;
};

// Frames hang on two washing lines; the child takes one to the camper. Drops on him are judged, others go back.
class CampingCompView : public DropView {
public:
    CampingCompView();

    // The gear of each set on the noticeboard, in order.
    [[nodiscard]] std::vector<CampingCompModel::GearSet> frameSets() const;
    void setNewFrame(const std::string& label, int slot);
    void setNewSign(const CampingCompModel::GearSet& set, int index);
    void updateNewItem(const std::string& key) override;
    [[nodiscard]] bool fits(const DisplayObject& frame, const DisplayObject& camper) const override;

    // The slot that a good frame has left.
    Signal<int> removedFrame;

private:
    void pickedUp(DisplayObject& frame) override;
    void hoverChanged(DisplayObject& camper, bool hovered) override;
    void droppedRight(DisplayObject& frame, DisplayObject& camper) override;
    void droppedWrong(DisplayObject& frame, DisplayObject& camper) override;
    void clearSlot(int slot);
    [[nodiscard]] MovieClip& slot(int index) const;
    [[nodiscard]] static int slotOf(const DisplayObject& frame);

    MovieClip& camper;
};

class CampingCompController : public GameController<CampingCompView, CampingCompModel> {
    void startDisplayingItems() override;
};

}  // namespace kz
