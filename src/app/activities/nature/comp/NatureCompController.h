#pragma once

#include <map>

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/StickerPoster.h"

namespace kz {

// The nature posters, each of the stickers that its scene names.
class NatureCompModel : public StickerPosterModel {
public:
    NatureCompModel();
};

// A poster on an easel in a meadow, the stickers on a board beside it, and an eagle that watches from its tree.
class NatureCompView : public StickerPosterView {
public:
    NatureCompView();

private:
    void showPoster(int number, const std::vector<std::string>& keys) override;
    void showPlaced(const std::string& key) override;
    [[nodiscard]] Ref<MovieClip> makeSticker(const std::string& key) override;
    void putInSlot(int slot, const Ref<MovieClip>& sticker) override;
    void reacted(bool good) override;
    void posterLeaves(std::function<void()> gone) override;
    void hoverChanged(DisplayObject& zone, bool hovered) override;
    void letGo() override;
    void droppedWrong(DisplayObject& sticker, DisplayObject& zone) override;
    void droppedOutside(DisplayObject& sticker) override;

    void onCountdownFinished() override;
    // Shows a hand taking a sticker that has a silhouette onto it, if one waits in its slot.
    bool remindOfSticker(DragHint& hand);
    void carryWithHand();

    // The eagle's body round its head, its wings, back, breast and talons, which the hint that it says keeps clear of.
    [[nodiscard]] std::vector<Rect> keptClearOfHint() const override;
    // A good drop is marked on the thing placed, not beside the whole poster, whose side the eagle is on.
    [[nodiscard]] Rect markedForGoodDrop(const std::string& key, const DisplayObject& zone) const override;

    const Ref<Sprite> posterContainer;
    const Ref<Sprite> stickerContainer;
    Ref<MovieClip> posterRollOver;
    // The things of the poster on show, in the order of their spots.
    std::vector<std::string> keysShown;
    // Each sticker's slot on the board, by its key.
    std::map<std::string, int> slotOf;
    // The pale copy of a sticker that the hand carries, and its key.
    Ref<MovieClip> carried;
    std::string carriedKey;
    Owner carryWatch;
};

class NatureCompController : public StickerPosterController<NatureCompView, NatureCompModel> {};

}  // namespace kz
