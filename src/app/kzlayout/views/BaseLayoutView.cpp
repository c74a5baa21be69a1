/*
 * Keeps a list of elements in step with the display children and runs their layout passes. Events
 * from the elements set a mark, `onFrame` turns the mark into one `ForceRebuild`, and that runs
 * `fullViewReflow`, which ends by dispatching `onRebuild`. The listeners for this belong to
 * `stay`, which opens the work on arrival on the stage and ends it on removal.
 */
#include "app/kzlayout/views/BaseLayoutView.h"

#include <algorithm>

#include "app/kzlayout/core/events/LayoutEvent.h"
#include "app/utils/Debugger.h"
#include "app/utils/Misc.h"
#include "runtime/core/Runtime.h"

namespace kz {

BaseLayoutView::BaseLayoutView() : layout(make<VerticalLayout>(*this)) {
    on(Event::addedToStage).addOnce(this, &BaseLayoutView::onAddedToStage);
}

void BaseLayoutView::onAddedToStage() {
    isAddedToStage = true;
    on(LayoutEvent::ELEMENT_MARKED_AS_CHANGED).add(&stay, [this] { MarkForRebuild(); });
    // This pass runs at once, even between `startLayout` and `endLayout`, and uses the bounds of
    // the last `ForceRebuild`.
    on(LayoutEvent::ELEMENT_CHANGED_INSTANTLY).add(&stay, [this] { fullViewReflow(); });
    on(LayoutEvent::ELEMENT_FORM_STATE_CHANGE).add(&stay, [this] { onFormStatusChange.dispatch(); });
    on(Event::removedFromStage).add(&stay, [this] { onRemovedFromStage(); });
    Runtime::current().enterFrame.add(&stay, [this] { onFrame(); });
}

void BaseLayoutView::onRemovedFromStage() {
    // Closed first, so that what elements report while they leave no longer reaches the view.
    stay.close();
    isAddedToStage = false;
    for (const auto& element : elementList) element->onRemovedFromView();
    onLinkClicked.removeAll();
    onRebuild.removeAll();
}

void BaseLayoutView::dispose() {
    if (isClosed()) return;
    close();
    // A view still on the stage goes through its removal first, so elements hear
    // `onRemovedFromView` before they are disposed of.
    if (isAddedToStage) onRemovedFromStage();
    onFormStatusChange.removeAll();
    for (const auto& element : elementList) element->dispose();
}

void BaseLayoutView::addElement(const Ref<DisplayElement>& element) {
    if (!isAddedToStage) return Debugger::log("Can't add element if stage not accessible.\n" + Misc::getStackTrace());
    // An element already in the list is not added twice, but `onElementAdded` is still dispatched
    // for it.
    if (std::ranges::find(elementList, element) == elementList.end()) {
        elementList.push_back(element);
        // Set before the element joins the display list, so that it can reach its view from
        // `onAddedToView`.
        element->parentView = this;
        addChild(element);
        element->onAddedToView();
    }
    onElementAdded.dispatch(*element);
}

void BaseLayoutView::setFirst(const Ref<DisplayElement>& element) {
    const auto place = std::ranges::find(elementList, element);
    if (place == elementList.end()) return;
    addChildAt(element, 0);
    // Moves one element and keeps the order of the others: with A, B, C, putting C first gives C,
    // A, B.
    std::rotate(elementList.begin(), place, place + 1);
}

void BaseLayoutView::setLast(const Ref<DisplayElement>& element) {
    const auto place = std::ranges::find(elementList, element);
    if (place == elementList.end()) return;
    addChild(element);
    std::rotate(place, place + 1, elementList.end());
}

void BaseLayoutView::removeElement(const Ref<DisplayElement>& element) {
    // The argument may refer to an entry of `elementList` itself, which the erase overwrites or
    // destroys. This separate reference keeps the element alive and identifiable until the end.
    const Ref<DisplayElement> removed = *element;
    if (std::erase(elementList, removed) == 0) return;
    removeChild(removed);
    removed->onRemovedFromView();
    // Cleared last, so the element can still reach its view in `onRemovedFromView`.
    removed->parentView = nullptr;
}

// True for a view without elements.
bool BaseLayoutView::canTrySubmitForm() const {
    return std::ranges::all_of(elementList, [](const auto& element) { return element->canTrySubmitFormElement(); });
}

void BaseLayoutView::setViewRect(const Rect& rect, bool markForRebuild) {
    viewRect = rect;
    if (markForRebuild) MarkForRebuild();
}

Rect BaseLayoutView::getViewRect(bool withCutouts) const {
    Rect rect = viewRect;
    if (withCutouts) cutouts.applyToRect(rect);
    return rect;
}

Rect BaseLayoutView::getContentRect(bool withCutouts) const {
    Rect rect = getViewRect(withCutouts);
    rect.height = layout->contentHeight();
    return rect;
}

// Drops a pending request as well, since `endLayout` makes a new one.
void BaseLayoutView::startLayout() {
    isBuilding = true;
    markedForRebuild = false;
}

void BaseLayoutView::endLayout() {
    isBuilding = false;
    MarkForRebuild();
}

void BaseLayoutView::onFrame() {
    if (markedForRebuild && !isBuilding) ForceRebuild();
}

void BaseLayoutView::ForceRebuild() {
    layout->elementBounds = viewRect;
    fullViewReflow();
    // Last, so that what elements report during the pass does not ask for another.
    markedForRebuild = false;
}

void BaseLayoutView::fullViewReflow() {
    // The bounds must be set by now. `measure` comes last, so listeners of `onRebuild` run after
    // the sizes have been taken.
    layout->prereflowCalc();
    layout->reflow();
    layout->postreflow();
    layout->measure();
    onRebuild.dispatch();
}

}  // namespace kz
