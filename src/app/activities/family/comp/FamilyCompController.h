#pragma once

#include "app/activities/ActivityController.h"
#include "app/activities/family/FamilyPaintings.h"
#include "app/activities/mechanics/DropView.h"
#include "app/activities/mechanics/Scribble.h"
#include "runtime/core/DrawPool.h"

namespace kz {

inline constexpr ScribbleRules familyBrush{.longerThan = 700ms, .width = 20, .color = 0x000000, .alpha = 0.8};

// Hangs one family painting after another; from level 2 names each member of the painting once, in random order.
class FamilyCompModel : public ActivityModel {
public:
    explicit FamilyCompModel(FamilyPaintings paintings = familyPaintings());

    void getNewPainting();
    // When the painting has nobody left to name, the next painting comes instead.
    void getNewItem();

    Signal<std::string> newPainting;

private:
    const FamilyPaintings paintings;
    DrawPool<> paintingsLeft;
    std::vector<std::string> itemsLeft;
};

// A family painting in the living room. At level 1 the photos of its members lie on the shelf with others, and the
// child puts each into its hole; from level 2 the child scribbles over the member named, holding the press long enough.
class FamilyCompView : public DropView, public ScribbleGame {
public:
    FamilyCompView();

    void updateNewPainting(const std::string& name);
    void updateNewItem(const std::string& member) override;

    [[nodiscard]] bool fits(const DisplayObject& piece, const DisplayObject& hole) const override;
    [[nodiscard]] std::vector<Ref<DisplayObject>> rubbable() const override;
    [[nodiscard]] bool isWanted(const DisplayObject& member) const override;

    [[nodiscard]] const Ref<MovieClip>& painting() const { return currentPainting; }
    // The member as the painting on the wall draws them.
    [[nodiscard]] Ref<DisplayObject> hintPicture(const std::string& member) const override;

    // Level 1: every hole of the painting is filled.
    Signal<> paintingRestored;

private:
    void hang(const std::string& name);
    void hangToRub(const std::string& name);
    void hangJigsaw(const std::string& name);
    [[nodiscard]] static std::vector<Ref<MovieClip>> members(MovieClip& painting);
    [[nodiscard]] Ref<MovieClip> decoyFor(const std::string& painting) const;
    // A photo on the bench that has a hole in the painting, for the hand that shows the drag.
    [[nodiscard]] Ref<DisplayObject> pieceToShow() const;
    void onCountdownFinished() override;

    void pickedUp(DisplayObject& piece) override;
    void hoverChanged(DisplayObject& hole, bool hovered) override;
    void droppedRight(DisplayObject& piece, DisplayObject& hole) override;
    void droppedWrong(DisplayObject& piece, DisplayObject& hole) override;
    void droppedOutside(DisplayObject& piece) override;

    void press(MovieClip& member);
    void judge(DisplayObject& member);
    void react(bool glad);
    void finish() override;

    Ref<MovieClip> currentPainting;
    const Ref<Sprite> fragmentSprite;
    int currentPaintingHolesCounter = 0;
    int holesFilled = 0;
    // Whether the press now held began on the member named.
    bool paintingGoodItem = false;
    // Whose voice may still be heard when the next member is named.
    std::string lastNamed;
    bool howToDragShown = false;
};

class FamilyCompController : public GameController<FamilyCompView, FamilyCompModel> {
    void startDisplayingItems() override;
};

}  // namespace kz
