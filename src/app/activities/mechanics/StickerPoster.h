#pragma once

#include "app/activities/ActivityController.h"
#include "app/activities/ActivityModel.h"
#include "app/activities/mechanics/DropView.h"

namespace kz {

// What tells one sticker-poster game from another.
struct StickerPosterRules {
    // The things of each poster. In order, they come out of it in that order; else at random.
    std::vector<std::vector<std::string>> posters;
    bool inOrder = true;
    int slots = 4;
    // At level 1, how many of the poster's stickers a batch brings, at least and at most; decoys fill the other slots,
    // mixed in among them or after them.
    int fewestShared = 2;
    int mostShared = 2;
    // When fewer than this are left at level 1, a batch brings them all.
    int takesAllBelow = 0;
    bool decoysMixed = true;
    // New stickers grow out of their slots and placed ones shrink away; or they fade in, and placed ones go at once.
    enum class Motion { grow, fade };
    Motion stickerMotion = Motion::grow;
    double dragVolume = 0.5;
    // From a good answer at levels 2 and 3 to the next sticker and target; with `refillsAtOnce`, the freed slot takes
    // its new sticker at once, and only the target waits.
    Seconds nextTargetAfter = 0s;
    bool refillsAtOnce = false;
    // From the placed sticker to the target's voice, at levels 2 and 3.
    Seconds voiceAtLevel2 = 500ms;
    Seconds voiceAtLevel3 = 300ms;
};

// Posters to fill with stickers. Every poster comes once before any comes again. Its stickers wait in slots: at level 1
// in batches, with decoys from the rest of the vocabulary, all of the poster's stickers good; at levels 2 and 3 the
// slots hold only the poster's stickers, one of them is named, and each placed one is replaced while any are left.
class StickerPosterModel : public ActivityModel {
public:
    StickerPosterModel(StickerPosterRules rules, std::vector<std::string> vocabulary);

    void getNewPoster();
    void getNewStickers();
    void getNewSticker();
    // The two halves of `getNewSticker`, for a scene that refills a slot before it names the next target.
    void refillSlot();
    void nameNextTarget();
    void validateSticker(const std::string& key);

    // 1 to the number of posters.
    [[nodiscard]] int poster() const { return currentPoster; }
    [[nodiscard]] const std::vector<std::string>& posterKeys() const { return rules.posters.at(currentPoster - 1); }
    // A key per slot, empty where the slot is.
    [[nodiscard]] const std::vector<std::string>& displayed() const { return displayedSticker; }

    Signal<int> newPoster;
    // The keys for the slots, from the first, and the target at levels 2 and 3.
    Signal<std::vector<std::string>, std::string> newStickers;
    // One key for the freed slot, or none, and the next target.
    Signal<std::vector<std::string>, std::string> newSticker;
    Signal<> posterCompleted;

    const StickerPosterRules rules;

private:
    [[nodiscard]] bool onPoster(const std::string& key) const;
    std::string takeNext();
    // Fills the slot freed last with a sticker not shown yet, if any is left: the key, or nothing.
    std::vector<std::string> fillFreedSlot();
    void nameAndSend(const std::vector<std::string>& added);
    void name(const std::string& target);

    const std::vector<std::string> vocabulary;
    int currentPoster = 0;
    std::vector<int> posterDone;
    std::vector<std::string> stickerNotDisplayedYet;
    std::vector<std::string> displayedSticker;
    std::vector<std::string> stickerFound;
};

// The scene of a sticker poster: stickers in slots beside it, dragged onto its drop zone. A theme's view draws the
// poster, its outlines and pictures, and the stickers, and says where the slots are.
class StickerPosterView : public DropView {
public:
    [[nodiscard]] bool fits(const DisplayObject& sticker, const DisplayObject& zone) const override;

    void addNewPoster(int number);
    void addNewStickers(const std::vector<std::string>& keys, const std::string& target);
    void posterCompleted();

    Signal<> newPosterNeeded, newStickersNeeded, newStickerNeeded, newTargetNeeded;
    Signal<std::string> stickerValidated;

protected:
    StickerPosterView(StickerPosterRules rules, std::string dragSound);

    // Shows the empty poster with the outline of each of its things, and its drop zone in `zones`.
    virtual void showPoster(int number, const std::vector<std::string>& keys) = 0;
    // A thing's picture in place of its outline.
    virtual void showPlaced(const std::string& key) = 0;
    [[nodiscard]] virtual Ref<MovieClip> makeSticker(const std::string& key) = 0;
    // Puts a new sticker into its slot.
    virtual void putInSlot(int slot, const Ref<MovieClip>& sticker) = 0;
    // The character's reaction and its sound.
    virtual void reacted(bool good) = 0;
    // Takes the full poster away, then calls `gone`.
    virtual void posterLeaves(std::function<void()> gone) { gone(); }
    // What the mark of a good drop goes beside: the whole poster, whose pictures may show people's faces.
    [[nodiscard]] virtual Rect markedForGoodDrop(const std::string& key, const DisplayObject& zone) const {
        (void)key;
        return zone.stageBounds();
    }

    [[nodiscard]] int posterNumber() const { return currentPosterNumber; }

private:
    void pickedUp(DisplayObject& sticker) override;
    void droppedRight(DisplayObject& sticker, DisplayObject& zone) override;
    void droppedWrong(DisplayObject& sticker, DisplayObject& zone) override;
    void clearSlot(int slot, bool animated);
    [[nodiscard]] int slotOf(const DisplayObject& sticker) const;

    const StickerPosterRules rules;
    const std::string dragSound;
    std::vector<Ref<MovieClip>> stickerClipList;
    int currentPosterNumber = 0;
    int goodSticker = 0;
};

// Joins a poster game's view to its model.
void connectStickerPoster(StickerPosterView& view, StickerPosterModel& model);

// A poster game: the first poster comes as the countdown starts.
template <class View, class Model>
class StickerPosterController : public GameController<View, Model> {
protected:
    StickerPosterController() { connectStickerPoster(*this->view, *this->model); }

    void startDisplayingItems() override { this->view->newPosterNeeded.dispatch(); }
};

}  // namespace kz
