#pragma once

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/DropView.h"
#include "app/activities/mechanics/FittedFigure.h"
#include "runtime/core/DrawPool.h"

namespace kz {

// Brings one figure after another and asks for the things that it lacks.
class FittingModel : public ActivityModel {
public:
    explicit FittingModel(std::vector<Ref<FittedFigure>> figures) : figuresLeft(std::move(figures)) {}

    void setNewItem() override;

    Signal<Ref<FittedFigure>> newFigure;

private:
    void setNewModel();

    DrawPool<Ref<FittedFigure>> figuresLeft;
    Ref<FittedFigure> currentFigure;
};

// The child drags onto a figure what it lacks. Every other release on the figure is a wrong answer, and so by default
// is one away from it.
class FittingView : public DropView {
public:
    void updateFigure(const Ref<FittedFigure>& next);
    [[nodiscard]] bool fits(const DisplayObject& thing, const DisplayObject& zone) const override;
    // A thing goes where the figure wears it, as the hand shows: shorts to the hips, not over the face.
    [[nodiscard]] Point placeFor(const DisplayObject& thing, const DisplayObject& zone) const override;

protected:
    struct Rules {
        // Children of the decor.
        const char* figureContainer = nullptr;
        const char* thingsContainer = nullptr;
        // In design units, in the figure container.
        Point figureAt;
        const char* pickSound = nullptr;
        const char* fitSound = nullptr;
        // Off where a thing let go away from the figure only goes back to its place.
        bool missIsWrong = true;
        // At level 1, a child of the decor that shows on a frame per figure the things that it is to have, each drawn
        // by the template `orderThing`; hidden at the other levels.
        const char* orderCard = nullptr;
    };

    explicit FittingView(const Rules& rules);

    // With the rules' sounds of picking up and fitting among the effects.
    void startSounds(double ambianceVolume, std::vector<std::string> effects = {}) const {
        effects.insert(effects.end(), {rules.pickSound, rules.fitSound});
        ActivityView::startSounds(ambianceVolume, effects);
    }

    // Puts the figure's things and some others on show, through `shelve`.
    virtual void stock() = 0;
    // `count` of these words, the figure's own among them, in random order.
    [[nodiscard]] std::vector<std::string> selection(const std::vector<std::string>& words, std::size_t count) const;
    void shelve(const std::string& clipName, const std::string& key, Point at);

    [[nodiscard]] std::vector<Rect> keptClearOfMarks() const override;

    void droppedRight(DisplayObject& thing, DisplayObject& zone) override;
    void droppedWrong(DisplayObject& thing, DisplayObject&) override { answeredWrong(thing); }
    void droppedOutside(DisplayObject& thing) override {
        if (rules.missIsWrong) answeredWrong(thing);
    }
    // The cross goes on a top corner of the thing, back in its place, and so never on the figure's face.
    virtual void answeredWrong(DisplayObject& thing);

    Ref<FittedFigure> figure;
    std::vector<std::string> lacking;

private:
    void pickedUp(DisplayObject& thing) override;
    // The thing last answered wrong, whose corner its cross sits on; only compared, never reached through.
    const DisplayObject* wrongThing = nullptr;
    void hoverChanged(DisplayObject& zone, bool hovered) override;

    // Any thing that the figure lacks fits at level 1, in any order, and the word drawn is not said: the card shows
    // them all alike, singling none out, and ticks off those fitted.
    void showOrder();

    Rules rules;
};

// The fitting game, on a theme's view and model.
template <class View, class Model>
class FittingController : public GameController<View, Model> {
    void startDisplayingItems() override {
        this->model->newFigure.add(this->view.get(), &FittingView::updateFigure);
        this->model->newItem.add(this->view.get(), &ActivityView::updateNewItem);
        this->view->goodAnswer.add(this->model.get(), &FittingModel::setNewItem);
        this->model->setNewItem();
    }
};

}  // namespace kz
