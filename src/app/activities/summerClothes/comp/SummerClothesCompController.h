#pragma once

#include "app/activities/mechanics/FittingGame.h"

namespace kz {

// One of Emma's friends, to be dressed for the beach with the things that its clip holds.
class SummerClothesModel : public FittedFigure {
public:
    explicit SummerClothesModel(std::string name) : FittedFigure(std::move(name), Children::things) {}
};

// The fourteen friends.
class SummerClothesCompModel : public FittingModel {
public:
    SummerClothesCompModel();
};

// A beach hut with a wardrobe of three things on the rail, three on the shelf and one big one. At level 1 Emma has
// pinned up the friend's outfit; a thing let go away from the friend goes back to its place.
class SummerClothesCompView : public FittingView {
public:
    SummerClothesCompView();

private:
    void stock() override;
    void droppedRight(DisplayObject& thing, DisplayObject& friendToDress) override;
    void answeredWrong(DisplayObject& thing) override;
};

class SummerClothesCompController : public FittingController<SummerClothesCompView, SummerClothesCompModel> {};

}  // namespace kz
