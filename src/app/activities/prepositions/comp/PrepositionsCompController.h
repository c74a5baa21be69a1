#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/DropView.h"
#include "app/activities/mechanics/MouthOnHead.h"
#include "runtime/core/DrawPool.h"

namespace kz {

// Asks for every preposition once before any comes again, repeated every seven seconds from level 2.
class PrepositionsCompModel : public ActivityModel {
public:
    PrepositionsCompModel();

    void getNewItem();

private:
    DrawPool<> pool;
};

// An island of four by four plots, seen at an angle. On the four yards in the middle the same cat sits somewhere by
// the same box: on it, in it, behind it, ...; no village has two cats beside their boxes. The child drives Selena's
// scooter from the top of the island onto the yard whose cat is where the word says, or at level 1, the only yard
// with a cat, the others having a mouse there; at level 1 each yard says its word as the scooter comes over it. Selena
// cheers at the right one, and once she is done a new village is built; at a wrong one she is sorry and goes back to
// the top.
class PrepositionsCompView : public DropView {
public:
    static constexpr int mapSize = 4;
    static constexpr int houseCount = 4;

    PrepositionsCompView();

    void init();
    void addNewItem(const std::string& key);
    [[nodiscard]] bool fits(const DisplayObject& scooter, const DisplayObject& zone) const override;
    void pause() override;
    void resume() override;

    // Whether the cat of that word stands beside its box, as the scene marks it.
    [[nodiscard]] bool standsBeside(const std::string& word) const;
    // The cat by its box as a yard shows it for that word, without the photo's sky.
    [[nodiscard]] Ref<DisplayObject> hintPicture(const std::string& word) const override;
    // The word that each cottage's cat shows, in the order of the cottages.
    [[nodiscard]] std::vector<std::string> houseWords() const;

    Signal<> newItemNeeded;

private:
    void buildVillage(const std::vector<std::string>& words);
    void backToStart();
    void startMotor();
    void stopMotor();
    [[nodiscard]] int houseOf(const DisplayObject& zone) const;
    [[nodiscard]] Ref<DisplayObject> reach(DisplayObject& scooter) const override;
    void pickedUp(DisplayObject& scooter) override;
    void hoverChanged(DisplayObject& zone, bool hovered) override;
    void droppedRight(DisplayObject& scooter, DisplayObject& zone) override;
    void droppedWrong(DisplayObject& scooter, DisplayObject& zone) override;
    void droppedOutside(DisplayObject& scooter) override;
    void finish() override;
    void standOn(int house);
    // Puts Selena with her foot at that point of the decor, drawn in front of the plot under it and behind the
    // nearer ones.
    void standAtFoot(Point foot);
    // Where the answer at that cottage is marked.
    [[nodiscard]] Rect answered(int house) const;

    MovieClip& character;
    const Ref<Sprite> tileContainer;
    struct Tile {
        Ref<MovieClip> clip;
        // Its diagonal from the back of the island: the column plus the row.
        int depth;
    };
    // The plots, back to front.
    std::vector<Tile> tiles;
    std::vector<Ref<MovieClip>> houseList;
    // What sits in each yard: its cat, or at level 1 a mouse.
    std::vector<Ref<MovieClip>> sitterList;
    bool isMotorSoundPlaying = false;
    std::optional<MouthOnHead> mouthOnHead;
};

class PrepositionsCompController : public GameController<PrepositionsCompView, PrepositionsCompModel> {
public:
    PrepositionsCompController();

private:
    void startDisplayingItems() override;
};

}  // namespace kz
