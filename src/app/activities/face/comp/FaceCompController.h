#pragma once

#include "app/activities/mechanics/FittingGame.h"

namespace kz {

// The six children to paint.
class FaceCompModel : public FittingModel {
public:
    FaceCompModel();
};

// Pots of face paint on the shelves beside a child at the dressing table, and Betty the face painter. At level 1 a
// card shows what the child wants painted; a pot let go away from the child goes back to its shelf.
class FaceCompView : public FittingView {
public:
    FaceCompView();

private:
    void stock() override;
    void droppedRight(DisplayObject& pot, DisplayObject& face) override;
    void answeredWrong(DisplayObject& pot) override;
    void react(bool glad, const char* painter);
};

class FaceCompController : public FittingController<FaceCompView, FaceCompModel> {};

}  // namespace kz
