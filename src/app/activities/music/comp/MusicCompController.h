#pragma once

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/DropView.h"

namespace kz {

// Seats groups of seven instruments, every instrument before any comes back, with the piano, the drums and the harp
// in front of the others; from level 2 names one of the group at a time until each has been found.
class MusicCompModel : public ActivityModel {
public:
    MusicCompModel();

    void setNewItem() override;
    void removeInstrument(const std::string& key);

    Signal<std::vector<std::string>> newGroup;

    static constexpr int groupSize = 7;

    // The next group from the pool, which the drawing uses up and refills.
    [[nodiscard]] static std::vector<std::string> drawGroup(std::vector<std::string>& pool,
                                                            const std::vector<std::string>& vocabulary);

private:
    void setNewGroup();

    std::vector<std::string> vocabulary;
    std::vector<std::string> itemsLeft;
    std::optional<std::vector<std::string>> currentGroup;
};

// An orchestra of seven instruments waits on its seats, and the music of each lies on the stage. The child takes each
// instrument its music (from level 2, the one named); it plays alone for a moment, then joins the others with its
// music hung on its seat, and the conductor leads it. All the instruments' parts run from the start, unheard, so that
// each joins in step.
class MusicCompView : public DropView {
public:
    MusicCompView();

    void setNewGroup(const std::vector<std::string>& keys);
    void setNewItem(const std::string& key);
    [[nodiscard]] bool fits(const DisplayObject& score, const DisplayObject& zone) const override;

    Signal<std::string> newInstrumentValidated;

private:
    void pickedUp(DisplayObject& score) override;
    void hoverChanged(DisplayObject& zone, bool hovered) override;
    void droppedRight(DisplayObject& score, DisplayObject& zone) override;
    void droppedWrong(DisplayObject& score, DisplayObject& zone) override;
    [[nodiscard]] static MovieClip& instrumentOf(const DisplayObject& zone);
    void clearOrchestra();
    void closeUpScores();
    void finish() override { over = true; }

    MovieClip& chef;
    const Ref<Sprite> scoreContainer;
    std::string currentInstrument;
    bool over = false;
    bool howToDragShown = false;
};

class MusicCompController : public GameController<MusicCompView, MusicCompModel> {
    void startDisplayingItems() override;
};

}  // namespace kz
