#pragma once

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/DropView.h"
#include "runtime/core/DrawPool.h"

namespace kz {

// Dresses the tree by models of one or two shapes, each set out among seven boxes.
class ShapesCompModel : public ActivityModel {
public:
    using Shapes = std::vector<std::string>;

    // How many boxes stand on the shelf for each model.
    static constexpr std::size_t boxCount = 7;

    ShapesCompModel();

    // The models, as the sign of level 1 shows them. Called before the first.
    void setModels(std::vector<Shapes> models);

    // The next shape of the model, or a new model once it has none left.
    void setNewItem() override;
    void setNewTreeModel();

    // The boxes to set out, and the model among them.
    Signal<Shapes, Shapes> newModel;

private:
    Shapes shapesList;
    DrawPool<Shapes> modelLeft;
    // The shapes of the current model not yet asked for.
    Shapes currentTreeModel;
    bool hasModel = false;
};

// A girl beside a Christmas tree, and a shelf of boxes marked with shapes: the child drags a box onto the tree, which
// then wears the ornament of that shape.
class ShapesCompView : public DropView {
public:
    ShapesCompView();

    // The models that the sign shows, one a frame.
    [[nodiscard]] std::vector<ShapesCompModel::Shapes> signModels() const;
    void updateTree(const std::vector<std::string>& boxList, const std::vector<std::string>& model);
    [[nodiscard]] bool fits(const DisplayObject& box, const DisplayObject& zone) const override;

    // The ornaments on the tree since it was last cleared.
    [[nodiscard]] int ornaments() const { return treeCounter; }

private:
    void onCountdownFinished() override;
    void pickedUp(DisplayObject& box) override;
    void letGo() override;
    void hoverChanged(DisplayObject& zone, bool hovered) override;
    void droppedRight(DisplayObject& box, DisplayObject& zone) override;
    void droppedWrong(DisplayObject& box, DisplayObject& zone) override;
    void girlReacts(const char* label, Seconds mouthHidden, const char* sound, const char* otherSound);
    void clearTree();
    // The box on the shelf nearest the tree, if any is left there.
    [[nodiscard]] Ref<DisplayObject> boxNearestTree() const;
    // A box of that shape, for the hand that shows how one is carried.
    [[nodiscard]] Ref<DisplayObject> boxLike(const DisplayObject& box) const;

    MovieClip& tree;
    MovieClip& treeDeco;
    // The girl of this level.
    MovieClip& girl;
    // The model as its boxes were set out: at level 1 any of its shapes is good, in any order.
    std::vector<std::string> currentTree;
    int treeCounter = 0;
    bool howToDragShown = false;
};

class ShapesCompController : public GameController<ShapesCompView, ShapesCompModel> {
public:
    ShapesCompController();

private:
    void startDisplayingItems() override;
    void onGoodAnswer();
};

}  // namespace kz
