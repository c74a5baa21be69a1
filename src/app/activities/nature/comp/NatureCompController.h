#pragma once

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/StickerPoster.h"

namespace kz {

// Four nature posters of seven stickers; each pair of posters holds the whole vocabulary once.
class NatureCompModel : public StickerPosterModel {
public:
    NatureCompModel();

    static const std::vector<std::vector<std::string>> STICKER_BY_POSTER;
};

// A poster on an easel in a meadow, the stickers on a tree stump beside it, and an eagle that watches.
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

    const Ref<Sprite> posterContainer;
    const Ref<Sprite> stickerContainer;
    Ref<MovieClip> posterRollOver;
};

class NatureCompController : public StickerPosterController<NatureCompView, NatureCompModel> {};

}  // namespace kz
