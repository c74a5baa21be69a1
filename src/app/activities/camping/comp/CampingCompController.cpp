/*
 * Plays the camper's game in both its forms. The model deals labels to numbered slots through
 * signals, and the view turns each label into a draggable frame whose name is the label. A frame
 * that fits leaves its slot, and the slot number goes back to the model, which counts it towards
 * the set at level 1 or refills the slot from level 2. The sets come from the noticeboard artwork,
 * so the view is read before the model deals anything.
 */
#include "app/activities/camping/comp/CampingCompController.h"

#include "app/activities/PersonRig.h"
#include "app/model/constants/Constants.h"
#include "app/sound/SoundManager.h"
#include "runtime/core/Random.h"

namespace kz {
namespace {

constexpr Seconds fadeIn = 500ms;
constexpr Seconds nextTargetAfter = 1800ms;
constexpr const char* bear = "_bear";
constexpr double givenOnSign = 0.45;

std::string tickOf(const std::string& key) {
    return "check_" + key;
}

}  // namespace

void CampingCompModel::setFrameSets(std::vector<GearSet> sets) {
    frameSetList = std::move(sets);
    // Indices left over from an older list must not be dealt from the new one; initFrames refills
    // them when it finds none.
    frameSetLeft.clear();
}

// Walks round the set until the six slots are full. A set of four starts at its second piece and
// gives bears of pieces 2 and 3; a set of two gives 1, 2, 1, 2. An empty set gives none, which
// also keeps the modulo from dividing by zero.
std::vector<std::string> CampingCompModel::decoysOf(const GearSet& set) {
    std::vector<std::string> decoys;
    const std::size_t first = set.size() == 4 ? 1 : 0;
    for (std::size_t k = 0; std::ssize(decoys) < slots - std::ssize(set) && !set.empty(); ++k) {
        decoys.push_back(set[(first + k) % set.size()] + bear);
    }
    return decoys;
}

void CampingCompModel::initFrames() {
    if (level > 1) {
        for (int slot = 0; slot < slots; ++slot) drawFor(slot);
        return;
    }
    // Each set is dealt once before any returns, though the last of one round may open the next.
    if (frameSetLeft.empty()) {
        for (int k = 0; k < std::ssize(frameSetList); ++k) frameSetLeft.push_back(k);
    }
    currentSet = Random::take(frameSetLeft);
    framesValidated = 0;
    newFrameSet.dispatch(frameSetList.at(currentSet), currentSet);
}

void CampingCompModel::drawFor(int slot) {
    frameList.at(slot) = itemsLeft.draw();
    newFrame.dispatch(frameList.at(slot), slot);
}

void CampingCompModel::setNewItem() {
    announce(Random::pick(frameList));
}

// Only real gear reaches this count at level 1, since fits refuses the bears: a set of four is
// done at the fourth call, with its two bears still hanging.
void CampingCompModel::removeFrame(int slot) {
    if (level > 1) return drawFor(slot);
    if (++framesValidated == std::ssize(frameSetList.at(currentSet))) initFrames();
}

CampingCompView::CampingCompView() : DropView(Aim::thing), camper(ui->child("character")) {
    startSounds(1, {"drag", "simon_content", "simon_grogne"});
    camper.setTouchEnabled(false);
    // On the face of the rig, in its own space; the decor's margin, which the mouth is given, cancels.
    camper.addChild(addMouthForLipSync(mouthOfPerson({-Constants::IPHONEX_FORMAT_GAP, 0})));
    ui->child("sign").visible = level == 1;
    zones = {camper};
}

// Steps the sign through "set1", "set2" and so on, and stops at the first label missing, so the
// numbers must run without a gap. Only children named after a theme word count as gear, which
// leaves out the ticks. The place in the result matters: setNewSign turns index 0 back into
// "set1".
std::vector<CampingCompModel::GearSet> CampingCompView::frameSets() const {
    MovieClip& sign = ui->child("sign");
    const auto& words = ActivityContent::themeWords();
    std::vector<CampingCompModel::GearSet> sets;
    for (int n = 1; sign.hasLabel("set" + std::to_string(n)); ++n) {
        sign.gotoAndStop("set" + std::to_string(n));
        auto& set = sets.emplace_back();
        for (const auto& child : sign.children()) {
            if (std::ranges::find(words, child->name) != words.end()) set.push_back(child->name);
        }
    }
    sign.gotoAndStop(1);
    return sets;
}

MovieClip& CampingCompView::slot(int index) const {
    return ui->child("frame" + std::to_string(index));
}

// Reads the number from the parent's name, "frame3" giving 3, so it works only while the frame
// hangs in its slot.
int CampingCompView::slotOf(const DisplayObject& frame) {
    return std::stoi(frame.parent()->name.substr(std::string_view("frame").size()));
}

void CampingCompView::clearSlot(int index) {
    MovieClip& holder = slot(index);
    while (holder.numChildren() > 0) {
        // The reference keeps the frame alive until it has left both the drag list and the slot.
        const Ref<DisplayObject> frame = holder.childAt(0);
        withdraw(frame);
        frame->removeFromParent();
    }
}

void CampingCompView::setNewFrame(const std::string& label, int index) {
    clearSlot(index);
    const Ref<MovieClip> frame = getClip("frame");
    frame->gotoAndStop(label);
    // The name is what fits, droppedRight and the sign's ticks go by.
    frame->name = label;
    frame->alpha = 0;
    tween(frame, fadeIn).alpha(1);
    slot(index).addChild(frame);
    offer(frame);
}

void CampingCompView::setNewSign(const CampingCompModel::GearSet& set, int index) {
    for (int k = 0; k < CampingCompModel::slots; ++k) clearSlot(k);
    MovieClip& sign = ui->child("sign");
    sign.gotoAndStop("set" + std::to_string(index + 1));
    // A set can come round again, so the fading and ticks left by droppedRight are undone first.
    for (const std::string& key : set) {
        sign.child(key).alpha = 1;
        sign.child(tickOf(key)).visible = false;
    }
    std::vector<std::string> labels = set;
    for (const std::string& decoy : CampingCompModel::decoysOf(set)) labels.push_back(decoy);
    std::vector<int> free;
    for (int k = 0; k < CampingCompModel::slots; ++k) free.push_back(k);
    // Taking each slot out of the free ones puts no two labels in the same place.
    for (const std::string& label : labels) setNewFrame(label, Random::take(free));
}

void CampingCompView::updateNewItem(const std::string& key) {
    currentTarget = key;
    if (level > 1) sayWord(key);
}

bool CampingCompView::fits(const DisplayObject& frame, const DisplayObject&) const {
    if (level == 1) return !frame.name.ends_with(bear);
    return frame.name == target();
}

// Raises the whole slot and not the frame alone, so that the frame's parent is still the slot when
// slotOf asks.
void CampingCompView::pickedUp(DisplayObject& frame) {
    // Above the other frames and the camper.
    ui->addChild(frame.parent());
    SoundManager::play("drag");
}

void CampingCompView::hoverChanged(DisplayObject&, bool hovered) {
    // A reaction under way is left to finish; only the two resting poses give way to each other.
    const bool reacting = camper.currentLabel() != "idle" && camper.currentLabel() != "rollover";
    if (!reacting) camper.gotoAndStop(hovered ? "rollover" : "idle");
}

void CampingCompView::droppedRight(DisplayObject& frame, DisplayObject&) {
    if (level == 1) {
        sayWord(frame.name);
        // The piece given is ticked off the sign, and what is left to find stands out.
        MovieClip& sign = ui->child("sign");
        sign.child(frame.name).alpha = givenOnSign;
        sign.child(tickOf(frame.name)).visible = true;
    }
    // Read before clearSlot, after which the frame has no slot to be found by.
    const int index = slotOf(frame);
    // Over the camper's cap, in the sky: off the frames and the noticeboard.
    const Rect given = camper.stageBounds();
    onGoodAnswer(Rect{given.x, given.y, given.width, 0});
    clearSlot(index);
    react(camper, "goodAnswer", "simon_content", 2100ms);
    removedFrame.dispatch(index);
}

void CampingCompView::droppedWrong(DisplayObject& frame, DisplayObject&) {
    react(camper, "wrongAnswer", "simon_grogne", 1100ms);
    // The frame goes back to its slot: the cross marks it there, where the child sees which one it was.
    const Rect now = frame.stageBounds();
    // The shift from where the frame was dropped to its slot: with the slot at (200, 100) and the
    // frame at (500, 400) it is (-300, -300), and the bounds move by that much.
    const Point home = slot(slotOf(frame)).localToGlobal({0, 0}) - frame.localToGlobal({0, 0});
    onWrongAnswer(Rect{now.x + home.x, now.y + home.y, now.width, now.height});
}

// The signals are joined before initFrames, which dispatches the first frames at once. At level 1
// nothing is named, so no target is ever set.
void CampingCompController::startDisplayingItems() {
    model->newFrame.add(view.get(), &CampingCompView::setNewFrame);
    model->newFrameSet.add(view.get(), &CampingCompView::setNewSign);
    model->newItem.add(view.get(), &CampingCompView::updateNewItem);
    view->removedFrame.add(model.get(), &CampingCompModel::removeFrame);
    model->setFrameSets(view->frameSets());
    model->initFrames();
    if (view->level == 1) return;
    // The pause also lets removeFrame refill the slot first, so the next target is picked from
    // what hangs there now.
    view->goodAnswer.add(this, [this] { delayedCall(this, nextTargetAfter, [this] { model->setNewItem(); }); });
    model->setNewItem();
}

}  // namespace kz
