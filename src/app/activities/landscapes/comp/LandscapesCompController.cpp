/*
 * Plays rounds in which one of four paintings belongs in a frame on the wall. The model draws a
 * target and three other landscapes and sends them to the view as one set, then announces the
 * target. The view shuffles the four into the slots and hangs the frame, and a drop counts as
 * right when the painting's name equals the target. A right drop fills the frame and clears the
 * slots, and the view's good-answer signal makes the controller ask the model for the next set
 * after a pause.
 */
#include "app/activities/landscapes/comp/LandscapesCompController.h"

#include <algorithm>

#include "app/activities/PersonRig.h"
#include "app/model/ActivityContent.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"
#include "runtime/core/Random.h"

namespace kz {
namespace {

using ResolutionTools::posX;

constexpr int slots = 4;
constexpr Seconds slotFades = 300ms;
// A frame is hung in its place on the wall, let down onto its hook as it fades in, and taken off it the same way: it
// never slides along the wall over the pictures and windows there.
constexpr Seconds frameHung = 400ms, frameTakenOff = 400ms;
constexpr Seconds filledFrameStays = 500ms;
// Must outlast the clearing of the last set. Counted from the drop, the slots are empty at 300 ms
// and the frame is gone at 500 + 400 = 900 ms, while the next set comes at about 500 + 1000 = 1500
// ms.
constexpr Seconds nextSetAfter = 1s;  // from the view's good-answer report, half a second after the drop
constexpr double frameLiftedBy = 24;

// Flora, as the decor places her.
constexpr Point floraFeet{288, 720};
constexpr double floraScale = 0.9;

}  // namespace

LandscapesCompModel::LandscapesCompModel() : itemsLeft(ActivityContent::themeWords()) {}

void LandscapesCompModel::setNewItem() {
    const std::string target = itemsLeft.draw();
    std::vector<std::string> landscapes;
    const auto& all = ActivityContent::themeWords();
    // Picks that repeat the target or an earlier pick are thrown away and drawn again, so the
    // theme needs at least four different words for this loop to end.
    while (std::ssize(landscapes) < slots - 1) {
        const std::string& other = Random::pick(all);
        if (other != target && std::ranges::find(landscapes, other) == landscapes.end()) landscapes.push_back(other);
    }
    landscapes.push_back(target);
    newSet.dispatch(target, landscapes);
    announce(target);
}

LandscapesCompView::LandscapesCompView()
    : DropView(Aim::thing), frame(ui->child("arrangement")), character(ui->child("character")) {
    startSounds(1, {"drag", "new", "girlHappy"});
    addMouthForLipSync(mouthOfPerson(floraFeet, floraScale), floraScale);
    for (const char* part : {"painting", "drawing", "over.glow"}) frame.child(part).visible = false;
    // Read before any tween moves the frame, since every later lift and return is measured from
    // this height.
    frameOnWall = frame.y;
    frame.setOpacity(0);
    zones = {frame.child("over")};
}

void LandscapesCompView::updateNewSet(const std::string& target, const std::vector<std::string>& landscapes) {
    std::vector<std::string> left = landscapes;
    for (int slot = 0; slot < slots; ++slot) {
        MovieClip& holder = ui->child("painting" + std::to_string(slot));
        holder.removeChildren();
        auto painting = getClip("painting");
        const std::string key = Random::take(left);
        painting->gotoAndStop(key);
        // The name is what fits() compares with the target, so it must be the same key as the
        // frame shown.
        painting->name = key;
        holder.addChild(painting);
        holder.setOpacity(0);
        tween(holder, slotFades).alpha(1);
        offer(painting);
    }
    frame.gotoAndStop(1 + Random::index(frame.totalFrames()));
    // The answer is set while hidden, so a right drop only has to make it visible.
    frame.child("painting").gotoAndStop(target);
    for (const char* part : {"painting", "drawing", "over.glow"}) frame.child(part).visible = false;
    if (level == 1) {
        MovieClip& drawing = frame.child("drawing");
        drawing.gotoAndStop(target);
        drawing.visible = true;
    }
    frame.y = frameOnWall - ResolutionTools::posY(frameLiftedBy);
    frame.setOpacity(0);
    // Faded as one picture, so that no part of it shows through another.
    frame.cacheAsBitmap = true;
    tween(frame, frameHung, Replace::all).y(frameOnWall).alpha(1).ease(Ease::quadOut).then([this] {
        frame.cacheAsBitmap = false;
    });
    SoundManager::play("new");
}

bool LandscapesCompView::fits(const DisplayObject& painting, const DisplayObject&) const {
    return painting.name == target();
}

void LandscapesCompView::pickedUp(DisplayObject&) {
    SoundManager::play("drag");
}

void LandscapesCompView::hoverChanged(DisplayObject&, bool hovered) {
    frame.child("over.glow").visible = hovered;
}

void LandscapesCompView::droppedRight(DisplayObject& painting, DisplayObject&) {
    const std::string found = painting.name;
    onGoodAnswer(frame);
    level == 1 ? sayWord(found) : SoundManager::play("girlHappy");
    // The frame shows its own copy of the picture, so the dragged one disappears at once.
    painting.visible = false;
    frame.child("drawing").visible = false;
    frame.child("painting").visible = true;
    tween(frame, frameTakenOff, Replace::all)
        .delay(filledFrameStays)
        .onStart([this] { frame.cacheAsBitmap = true; })
        .y(frameOnWall - ResolutionTools::posY(frameLiftedBy))
        .alpha(0)
        .ease(Ease::quadIn);
    SoundManager::play("new");
    clearSlots();
    react(character, "right", nullptr, 1600ms);
}

void LandscapesCompView::droppedWrong(DisplayObject&, DisplayObject&) {
    onWrongAnswer(droppedAt());
    react(character, "wrong", nullptr, 1050ms);
}

void LandscapesCompView::clearSlots() {
    // The paintings are withdrawn before the fade, and leave their holders only once it is over.
    withdrawAll();
    for (int slot = 0; slot < slots; ++slot) {
        const Ref<MovieClip> holder = ui->child("painting" + std::to_string(slot));
        tween(holder, slotFades).alpha(0).then([holder] { holder->removeChildren(); });
    }
}

void LandscapesCompController::startDisplayingItems() {
    model->newSet.add(view.get(), &LandscapesCompView::updateNewSet);
    model->newItem.add(view.get(), &LandscapesCompView::updateNewItem);
    view->goodAnswer.add(this, [this] { delayedCall(this, nextSetAfter, [this] { model->setNewItem(); }); });
    // Comes last, because the first set is dispatched at once and the view must already be
    // listening.
    model->setNewItem();
}

}  // namespace kz
