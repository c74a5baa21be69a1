#pragma once

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/StickerPoster.h"

namespace kz {

// The supermarket's posters, each of the things that its scene draws on it, which come out of it at random.
class SupermarketCompModel : public StickerPosterModel {
public:
    SupermarketCompModel();
};

// A poster on the wall of the supermarket, the stickers on a stand in front of it, and Linda, who answers each drop.
class SupermarketCompView : public StickerPosterView {
public:
    SupermarketCompView();

private:
    void showPoster(int number, const std::vector<std::string>& keys) override;
    void showPlaced(const std::string& key) override;
    [[nodiscard]] Ref<MovieClip> makeSticker(const std::string& key) override;
    void putInSlot(int slot, const Ref<MovieClip>& sticker) override;
    void reacted(bool good) override;
    void posterLeaves(std::function<void()> gone) override;
    void hoverChanged(DisplayObject& zone, bool hovered) override;

    Ref<MovieClip> currentPicture;
    // What the poster on show holds beyond its own frame: a shadow and a picture per thing.
    std::vector<Ref<MovieClip>> posterAssets;
};

class SupermarketCompController : public StickerPosterController<SupermarketCompView, SupermarketCompModel> {};

}  // namespace kz
