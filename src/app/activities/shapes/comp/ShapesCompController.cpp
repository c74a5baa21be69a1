#include "app/activities/shapes/comp/ShapesCompController.h"

#include <algorithm>
#include <utility>

#include "app/model/ActivityContent.h"
#include "app/model/constants/Constants.h"
#include "app/sound/SoundManager.h"

namespace kz {
namespace {

using Shapes = ShapesCompModel::Shapes;

constexpr Seconds afterLastShape = 500ms;
constexpr Seconds nextShapeDelay = 700ms;
constexpr Seconds boxAppears = 300ms;
// The hand that shows how a box is carried takes it this far towards the tree, in design units, and shows it again
// after the child has dragged nothing for so long.
constexpr Point wayToTree{-150, -40};
constexpr Seconds idleBeforeReminder = 9s;
constexpr double struckOff = 0.25;

}  // namespace

ShapesCompModel::ShapesCompModel() : shapesList(ActivityContent::themeWords()), modelLeft({}) {}

void ShapesCompModel::setModels(std::vector<Shapes> models) {
    modelLeft = DrawPool<Shapes>(std::move(models));
}

void ShapesCompModel::setNewItem() {
    if (!hasModel) return setNewTreeModel();
    if (currentTreeModel.empty()) return delayedCall(this, afterLastShape, [this] { setNewTreeModel(); });
    announce(Random::take(currentTreeModel));
}

void ShapesCompModel::setNewTreeModel() {
    hasModel = true;
    currentTreeModel = modelLeft.draw();
    Shapes boxes = currentTreeModel;
    while (boxes.size() < boxCount) {
        const std::string& shape = Random::pick(shapesList);
        if (std::ranges::find(boxes, shape) == boxes.end()) boxes.push_back(shape);
    }
    newModel.dispatch(boxes, currentTreeModel);
    setNewItem();
}

ShapesCompView::ShapesCompView()
    : DropView(Aim::thing),
      tree(ui->child("tree")),
      treeDeco(ui->child("treeDeco")),
      girl(ui->child(level == 1 ? "character1" : "character2")) {
    startSounds(1, {"drag", "drop", "girlHappy", "girlHappy2", "girlUnhappy", "girlUnhappy2"});
    // The girl of the other levels leaves the scene.
    ui->child(level == 1 ? "character2" : "character1").removeFromParent();
    girl.visible = true;
    ui->child("sign").visible = false;
    // In the decor, over the girl, so that the boxes carried across pass in front of her face.
    ui->addChildAt(addMouthForLipSync(Point{360, 524} - Point{Constants::IPHONEX_FORMAT_GAP, 0}, 0.8),
                   ui->indexOf(girl) + 1);
    zones = {tree.child("activeZone")};
    clearTree();
}

void ShapesCompView::updateTree(const std::vector<std::string>& boxList, const std::vector<std::string>& model) {
    withdrawAll();
    std::vector<std::string> shapes = boxList;
    for (std::size_t holder = 0; !shapes.empty(); ++holder) {
        Sprite& place = ui->get<Sprite>("box" + std::to_string(holder));
        place.removeChildren();
        const auto box = getClip("box");
        box->name = Random::take(shapes);
        box->gotoAndStop(box->name);
        box->alpha = 0;
        tween(box, boxAppears).alpha(1);
        place.addChild(box);
        offer(box);
    }
    currentTree = model;
    // A box standing on a shelf does not look as if it could be carried: as play starts, a hand takes the one
    // nearest the tree a little way towards it, the box in its fingers.
    if (!std::exchange(howToDragShown, true)) {
        if (const auto box = boxNearestTree()) showHowToDrag(box, wayToTree, std::nullopt, boxLike(*box));
    }
    if (level > 1) return;
    MovieClip& sign = ui->child("sign");
    sign.visible = true;
    sign.gotoAndStop(model.front());
    for (const auto& shape : sign.children()) shape->alpha = 1;
}

Ref<DisplayObject> ShapesCompView::boxLike(const DisplayObject& box) const {
    const auto copy = getClip("box");
    copy->gotoAndStop(box.name);
    return copy;
}

void ShapesCompView::onCountdownFinished() {
    // And again whenever the child has dragged nothing for a while since play began.
    remindHowToDrag(idleBeforeReminder, [this](DragHint& hand) {
        const auto box = boxNearestTree();
        if (!box) return false;
        hand.show(*ui, box, wayToTree, std::nullopt, boxLike(*box));
        return true;
    });
}

Ref<DisplayObject> ShapesCompView::boxNearestTree() const {
    Ref<DisplayObject> nearest;
    for (std::size_t holder = 0; holder < ShapesCompModel::boxCount; ++holder) {
        const auto* place = ui->find<Sprite>("box" + std::to_string(holder));
        if (!place || place->numChildren() == 0 || !place->isShown()) continue;
        if (!nearest || place->x < nearest->parent()->x) nearest = Ref<DisplayObject>(place->childAt(0));
    }
    return nearest;
}

bool ShapesCompView::fits(const DisplayObject& box, const DisplayObject&) const {
    if (level == 1) return std::ranges::find(currentTree, box.name) != currentTree.end();
    return box.name == target();
}

void ShapesCompView::pickedUp(DisplayObject& box) {
    ui->addChild(box.parent());
    SoundManager::play("drag");
    sayPicked(box.name);
}

void ShapesCompView::letGo() {
    SoundManager::play("drop");
}

void ShapesCompView::hoverChanged(DisplayObject&, bool hovered) {
    tree.gotoAndStop(hovered ? 2 : 1);
}

void ShapesCompView::droppedRight(DisplayObject& box, DisplayObject&) {
    const Ref<DisplayObject> kept = box;
    girlReacts("happy", 1300ms, "girlHappy", "girlHappy2");
    onGoodAnswer(droppedAt());
    withdraw(kept);
    kept->removeFromParent();
    // The eleventh ornament starts the next tree.
    if (treeCounter == std::ssize(ActivityContent::themeWords()) - 1) clearTree();
    treeDeco.child(kept->name).setOpacity(1);
    ++treeCounter;
    // The card of level 1 tells what the tree still wants: a shape that hangs on it is struck off, faded, so that the
    // card is not read as the one shape asked for.
    if (level == 1) {
        if (DisplayObject* shown = ui->child("sign").find<DisplayObject>(kept->name)) shown->alpha = struckOff;
    }
}

void ShapesCompView::droppedWrong(DisplayObject&, DisplayObject&) {
    girlReacts("unhappy", 1200ms, "girlUnhappy", "girlUnhappy2");
    onWrongAnswer(droppedAt());
}

void ShapesCompView::girlReacts(const char* label, Seconds mouthHidden, const char* sound, const char* otherSound) {
    react(girl, label, Random::index(2) == 0 ? sound : otherSound, mouthHidden);
}

void ShapesCompView::clearTree() {
    treeDeco.visible = true;
    treeCounter = 0;
    for (const auto& ornament : treeDeco.children()) ornament->setOpacity(0);
}

std::vector<ShapesCompModel::Shapes> ShapesCompView::signModels() const {
    MovieClip& sign = ui->child("sign");
    const int shown = sign.currentFrame();
    const auto& words = ActivityContent::themeWords();
    std::vector<Shapes> models;
    for (const std::string& label : sign.labels()) {
        sign.gotoAndStop(label);
        auto& shapes = models.emplace_back();
        for (const auto& child : sign.children()) {
            if (std::ranges::find(words, child->name) != words.end()) shapes.push_back(child->name);
        }
    }
    sign.gotoAndStop(shown);
    return models;
}

ShapesCompController::ShapesCompController() {
    model->setModels(view->signModels());
}

void ShapesCompController::startDisplayingItems() {
    model->newItem.add(view.get(), &ShapesCompView::updateNewItem);
    model->newModel.add(view.get(), &ShapesCompView::updateTree);
    view->goodAnswer.add(this, &ShapesCompController::onGoodAnswer);
    model->setNewItem();
}

void ShapesCompController::onGoodAnswer() {
    if (view->level == 1) return model->setNewItem();
    delayedCall(this, nextShapeDelay, [this] { model->setNewItem(); });
}

}  // namespace kz
