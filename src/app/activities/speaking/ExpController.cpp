/*
 * Links model and view into a loop of turns: an item answered or timed out leads, after its delay,
 * to the next draw.
 */
#include "app/activities/speaking/ExpController.h"

namespace kz {

void ExpController::startDisplayingItems() {
    model->newItem.add(view.get(), &ExpView::updateNewItem);
    view->needNewItem.add(model.get(), &ExpModel::setNewItem);
    model->onGoodAnswer.add(this, [this] {
        view->answeredRight();
        nextItemAfter(delays.good);
    });
    model->skipItemTimerComplete.add(this, [this] {
        model->closeItem();
        view->onItemSkipped();
        nextItemAfter(delays.skip);
    });
    // Last, once the view listens, or it would miss the first item.
    model->setNewItem();
}

void ExpController::nextItemAfter(std::optional<Seconds> delay) {
    if (delay) delayedCall(this, *delay, [this] { model->setNewItem(); });
}

}  // namespace kz
