/*
 * Lets goblins pop up with ingredients for the cook's bowl. The goblin timing object says who
 * arrives and who leaves; the model decides what each one holds and remembers it, and the view
 * shows it. The goblin itself is the thing on offer, while a separate clip of its ingredient
 * follows the finger. Picking up and letting go are reported to the model, and an ingredient that
 * fits empties that goblin's entry.
 */
#include "app/activities/christmasCakes/comp/ChristmasCakesCompController.h"

#include "app/activities/PersonRig.h"
#include "app/model/ActivityContent.h"
#include "app/sound/SoundManager.h"
#include "runtime/core/Random.h"

namespace kz {
namespace {

// Matches the sounds "goblin1" to "goblin5" loaded by the view; addItem picks a number in that
// range.
constexpr int goblinSounds = 5;
constexpr Seconds nextItemAfter = 500ms;
constexpr Seconds gladFace = personFaceTime, sorryFace = personFaceTime;

}  // namespace

// One entry is kept per goblin, and an empty entry means that it holds nothing. When a goblin
// leaves, its entry is emptied before the view hears of it, so setNewItem cannot name an
// ingredient that is going away.
ChristmasCakesCompModel::ChristmasCakesCompModel()
    : goblins(*this, goblinSpots, level), itemsLeft(ActivityContent::themeWords()), held_(std::size(goblinArrivals)) {
    goblins.arrived.add(this, &ChristmasCakesCompModel::fill);
    goblins.left.add(this, [this](int goblin) {
        held_.at(static_cast<std::size_t>(goblin)).clear();
        hideGoblin.dispatch(goblin);
    });
}

// A decoy takes holly and draws nothing from the pool, so no word is used up on it.
void ChristmasCakesCompModel::fill(int goblin, bool decoy) {
    std::string item = decoy ? holly : itemsLeft.draw();
    held_.at(static_cast<std::size_t>(goblin)) = item;
    newItemToAdd.dispatch(item, goblin);
}

// Names only something that a goblin holds at this moment. With every entry empty nothing is
// announced and the earlier target stands.
void ChristmasCakesCompModel::setNewItem() {
    if (level == 1) return;
    std::vector<std::string> onStage;
    for (const std::string& item : held_) {
        if (!item.empty()) onStage.push_back(item);
    }
    if (!onStage.empty()) announce(Random::pick(onStage));
}

void ChristmasCakesCompModel::removeItem(int goblin) {
    held_.at(static_cast<std::size_t>(goblin)).clear();
    goblins.find(goblin);
    goblins.cleared(goblin);
}

// Goblins start out of sight. Each clip's end is listened to for good, and the label is checked
// there because the clip also plays "show", after which the goblin must stay visible.
ChristmasCakesCompView::ChristmasCakesCompView() : DropView(Aim::thing), cook(ui->child("char")) {
    startSounds(1, {"sad", "mix", "drag", "goblin1", "goblin2", "goblin3", "goblin4", "goblin5"});
    zones.emplace_back(&ui->child("hitZone"));
    for (int index = 0; index < std::ssize(goblinArrivals); ++index) {
        MovieClip& clip = goblin(index);
        clip.visible = false;
        // Sunk behind its hiding place, it is gone until it comes again.
        clip.on("complete").add(this, [&clip] {
            if (clip.currentLabel() == "hide") clip.visible = false;
        });
    }
    addMouthForLipSync(mouthOfPerson({680, 640}, 0.9), 0.9);
}

MovieClip& ChristmasCakesCompView::goblin(int index) const {
    return ui->child("goblin" + std::to_string(index + 1));
}

MovieClip& ChristmasCakesCompView::itemOf(const DisplayObject& goblin) const {
    return dynamic_cast<const MovieClip&>(goblin).child("rise.goblin.item");
}

// Undoes the numbering of goblin(): the clips count from 1 and the indices from 0, so "goblin3" is
// index 2.
int ChristmasCakesCompView::indexOf(const DisplayObject& goblin) {
    return std::stoi(goblin.name.substr(std::string_view("goblin").size())) - 1;
}

// The label of the item clip is the view's only record of what a goblin holds, and it can be read
// even while the item is hidden.
std::string ChristmasCakesCompView::shown(const MovieClip& goblin) {
    return goblin.child("rise.goblin.item").currentLabel();
}

void ChristmasCakesCompView::addItem(const std::string& item, int index) {
    MovieClip& clip = goblin(index);
    // Withdrawn before it is offered anew, in case this goblin is still on offer from its last
    // visit.
    withdraw(clip);
    clip.visible = true;
    clip.gotoAndPlay("show");
    MovieClip& held = itemOf(clip);
    held.gotoAndStop(item);
    // The item may still be hidden from the last time it was taken.
    held.visible = true;
    offer(clip);
    SoundManager::play("goblin" + std::to_string(1 + Random::index(goblinSounds)), 0.5);
}

void ChristmasCakesCompView::hideGoblin(int index) {
    MovieClip& clip = goblin(index);
    if (!clip.visible) return;
    // Once it starts to sink, a goblin can no longer be picked from.
    withdraw(clip);
    clip.gotoAndPlay("hide");
}

bool ChristmasCakesCompView::fits(const DisplayObject& thing, const DisplayObject&) const {
    const std::string item = shown(dynamic_cast<const MovieClip&>(thing));
    return level == 1 ? item != ChristmasCakesCompModel::holly : item == target();
}

Ref<DisplayObject> ChristmasCakesCompView::standIn(DisplayObject& thing) {
    MovieClip& held = itemOf(thing);
    auto carriedItem = getClip("item");
    carriedItem->gotoAndStop(held.currentLabel());
    carriedItem->name = held.currentLabel();
    // Taken from the goblin's hand where the finger met it.
    carriedItem->setPosition(ui->globalToLocal(held.localToGlobal({})) - ui->pointer());
    return carriedItem;
}

void ChristmasCakesCompView::showPressed(DisplayObject& thing, bool isShown) {
    itemOf(thing).visible = isShown;
}

void ChristmasCakesCompView::pickedUp(DisplayObject& thing) {
    SoundManager::play("drag", 0.5);
    // Remembered for letGo, which empties it as it reports, so each pick-up is put back once at
    // most.
    carried = indexOf(thing);
    held.dispatch(*carried);
}

void ChristmasCakesCompView::letGo() {
    if (cook.currentLabel() == "rollover") cook.gotoAndPlay("idle");
    // However the drag ended, the goblin's time runs again; one whose ingredient went into the bowl leaves all the
    // same.
    if (const auto index = std::exchange(carried, std::nullopt)) putBack.dispatch(*index);
}

// Leaving the bowl returns the cook to idle only from "rollover", so a reaction that has begun
// plays on.
void ChristmasCakesCompView::hoverChanged(DisplayObject&, bool hovered) {
    if (hovered) {
        cook.gotoAndPlay("rollover");
    } else if (cook.currentLabel() == "rollover") {
        cook.gotoAndPlay("idle");
    }
}

// The ingredient's name is read first, then the goblin is withdrawn and sent down empty-handed. At
// level 1 the word is said only now, as nothing was named beforehand. The model is told last, when
// the view is done with this goblin.
void ChristmasCakesCompView::droppedRight(DisplayObject& thing, DisplayObject&) {
    auto& clip = dynamic_cast<MovieClip&>(thing);
    const std::string item = shown(clip);
    withdraw(clip);
    itemOf(clip).visible = false;
    clip.gotoAndPlay("hide");
    onGoodAnswer(droppedAt());
    react(cook, "goodAnswer", "mix", gladFace);
    if (level == 1) sayWord(item);
    removedItem.dispatch(indexOf(clip));
}

// The goblin stays on offer and keeps its entry in the model, so the same ingredient can be tried
// again while it is there.
void ChristmasCakesCompView::droppedWrong(DisplayObject&, DisplayObject&) {
    onWrongAnswer(droppedAt());
    react(cook, "wrongAnswer", "sad", sorryFace);
}

void ChristmasCakesCompView::finish() {
    withdrawAll();
}

// Everything is joined here, before startDisplayingItems starts the goblins, so that no arrival
// goes unseen.
ChristmasCakesCompController::ChristmasCakesCompController() {
    model->newItemToAdd.add(view.get(), &ChristmasCakesCompView::addItem);
    model->hideGoblin.add(view.get(), &ChristmasCakesCompView::hideGoblin);
    model->newItem.add(view.get(), &ChristmasCakesCompView::updateNewItem);
    view->held.add(model.get(), &ChristmasCakesCompModel::held);
    view->putBack.add(model.get(), &ChristmasCakesCompModel::putBack);
    view->removedItem.add(model.get(), &ChristmasCakesCompModel::removeItem);
}

void ChristmasCakesCompController::startDisplayingItems() {
    model->start();
    if (view->level == 1) return;
    // By the end of the pause removeItem has emptied the entry of the ingredient just given, so
    // that goblin's old item is not named again.
    view->goodAnswer.add(this, [this] { after(nextItemAfter, [this] { model->setNewItem(); }); });
    model->setNewItem();
}

}  // namespace kz
