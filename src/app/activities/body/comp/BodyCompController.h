#pragma once

#include "app/activities/mechanics/FittingGame.h"

namespace kz {

// A robot with gaps where some of its parts belong, as its clip shows them.
class BodyRobot : public FittedFigure {
public:
    explicit BodyRobot(std::string name) : FittedFigure(std::move(name), Children::gaps) {}
};

// The twelve robots.
class BodyCompModel : public FittingModel {
public:
    BodyCompModel();
};

// A workshop with seven pots of parts. A vacuum takes each mended robot away.
class BodyCompView : public FittingView {
public:
    BodyCompView();

    void updateNewItem(const std::string& key) override;
    // The part as its pot's card shows it, without the card.
    [[nodiscard]] Ref<DisplayObject> hintPicture(const std::string& key) const override;

private:
    void stock() override;
    void droppedRight(DisplayObject& pot, DisplayObject& robot) override;
    void answeredWrong(DisplayObject& pot) override;
    void react(const char* mood);
    void vacuumRobot();
};

class BodyCompController : public FittingController<BodyCompView, BodyCompModel> {};

}  // namespace kz
