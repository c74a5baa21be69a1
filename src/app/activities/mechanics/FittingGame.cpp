/*
 * Runs the fitting game as a loop between model and view. The model draws a figure, then its words
 * one by one; the view shows the figure, puts things on offer and judges each drop. A right drop
 * updates the figure and `lacking` before it reports the good answer, which the controller wires
 * back to setNewItem for the next word or figure. `lacking` loses a word only once it is on,
 * whereas the figure's own list also leaves out the word being asked.
 */
#include "app/activities/mechanics/FittingGame.h"

#include <algorithm>

#include "app/sound/SoundManager.h"
#include "app/utils/Lists.h"
#include "app/utils/ResolutionTools.h"

namespace kz {
namespace {

// On the card, the things fitted shrink and fade behind their ticks.
constexpr double fittedScale = 0.85, fittedAlpha = 0.45;
constexpr Seconds orderMoves = 200ms;

}  // namespace

void FittingModel::setNewItem() {
    if (!currentFigure) return setNewModel();
    // allItemsAdded is already true while the last word is being asked, so this test counts on
    // being reached after that word's right drop.
    if (currentFigure->allItemsAdded()) return delayedCall(this, 500ms, [this] { setNewModel(); });
    announce(currentFigure->getNewItem());
}

void FittingModel::setNewModel() {
    if (currentFigure) currentFigure->dispose();
    currentFigure = figuresLeft.draw();
    // init comes before the signal because updateFigure reads the figure's clip and items.
    currentFigure->init();
    newFigure.dispatch(currentFigure);
    announce(currentFigure->getNewItem());
}

FittingView::FittingView(const Rules& rules) : DropView(Aim::thing), rules(rules) {
    ui->child(rules.figureContainer).setTouchEnabled(false);
    if (rules.orderCard) ui->child(rules.orderCard).visible = level == 1;
}

void FittingView::updateFigure(const Ref<FittedFigure>& next) {
    withdrawAll();
    ui->child(rules.thingsContainer).removeChildren();
    figure = next;
    // Filled before stock and showOrder run: words left over from the last figure would make
    // showOrder tick the wrong pictures.
    lacking = figure->items();
    figure->view->setPosition(ResolutionTools::pos(rules.figureAt));
    MovieClip& container = ui->child(rules.figureContainer);
    container.addChild(figure->view);
    container.alpha = 0;
    tween(container, 300ms).alpha(1);
    zones = {figure->view};
    if (level == 1 && rules.orderCard) ui->child(rules.orderCard).gotoAndStop(figure->name);
    stock();
    showOrder();
}

void FittingView::showOrder() {
    if (level != 1 || !rules.orderCard || !figure) return;
    const MovieClip& card = ui->child(rules.orderCard);
    for (const std::string& word : figure->items()) {
        auto* thing = card.find<MovieClip>(word);
        if (!thing) continue;
        const bool fitted = !kz::contains(lacking, word);
        thing->child("done").visible = fitted;
        thing->child("picture").alpha = fitted ? fittedAlpha : 1;
        tween(*thing, orderMoves).scale(fitted ? fittedScale : 1).ease(Ease::quadOut);
    }
}

std::vector<std::string> FittingView::selection(const std::vector<std::string>& words, std::size_t count) const {
    std::vector<std::string> chosen = Random::shuffled(words);
    // The figure's own words go to the front so that the cut spares them, and the last shuffle
    // hides which they are. With 3 own words among 8 and a count of 5, all 3 stay with 2 others;
    // with a count of 2, only own words remain.
    std::stable_partition(chosen.begin(), chosen.end(),
                          [this](const std::string& word) { return kz::contains(figure->items(), word); });
    chosen.resize(std::min(count, chosen.size()));
    return Random::shuffled(std::move(chosen));
}

void FittingView::shelve(const std::string& clipName, const std::string& key, Point at) {
    const auto thing = getClip(clipName);
    thing->gotoAndStop(key);
    // The name carries the word: fits, placeFor, pickedUp and droppedRight all read it from there.
    thing->name = key;
    thing->setPosition(ResolutionTools::pos(at));
    ui->child(rules.thingsContainer).addChild(thing);
    offer(thing);
}

bool FittingView::fits(const DisplayObject& thing, const DisplayObject&) const {
    return level == 1 ? kz::contains(lacking, thing.name) : thing.name == target();
}

Point FittingView::placeFor(const DisplayObject& thing, const DisplayObject& zone) const {
    // Its place on the figure, drawn there even before it is on.
    const auto* place = figure && &zone == figure->view.get() ? figure->view->find(thing.name) : nullptr;
    const Rect box = place ? place->stageBounds() : Rect{};
    // Without such a child, or with one that has no extent, the default place is used.
    return box.isEmpty() ? DropView::placeFor(thing, zone) : box.center();
}

std::vector<Rect> FittingView::keptClearOfMarks() const {
    std::vector<Rect> shown;
    shown.reserve(things.size());
    for (const auto& thing : things) {
        // A thing whose label is a portrait is kept clear of by that alone: among others close around it, as pots on
        // a shelf, its cross then still finds room on its own corner rather than over a bare place further off.
        const auto* holder = dynamic_cast<const Sprite*>(thing.get());
        if (thing.get() != wrongThing && !(holder && holder->find("portrait"))) shown.push_back(thing->stageBounds());
    }
    return shown;
}

void FittingView::answeredWrong(DisplayObject& thing) {
    // Noted before the call below, so that keptClearOfMarks already leaves this thing out if it is
    // asked during it.
    wrongThing = &thing;
    onWrongAnswer(topCornerOf(thing.stageBounds()));
}

void FittingView::pickedUp(DisplayObject& thing) {
    sayPicked(thing.name);
    SoundManager::play(rules.pickSound);
}

void FittingView::hoverChanged(DisplayObject&, bool hovered) {
    // The figure may have left while the thing was still over it.
    if (figure->view) hovered ? figure->showBorders() : figure->hideBorders();
}

void FittingView::droppedRight(DisplayObject& thing, DisplayObject&) {
    figure->addItem(thing.name);
    std::erase(lacking, thing.name);
    withdraw(thing);
    thing.removeFromParent();
    SoundManager::play(rules.fitSound);
    wrongThing = nullptr;
    onGoodAnswer(droppedAt());
    // The word has left `lacking` by now, so its picture gets its tick, fades to 0.45 and shrinks
    // to 0.85 over 200 ms.
    showOrder();
}

}  // namespace kz
