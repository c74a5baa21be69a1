/*
 * Wires model and view for the level, then starts play. At level 1 the view's timers ask for
 * numbers; from level 2 a good answer brings the next one.
 */
#include "app/activities/numbers2050/comp/Numbers2050CompController.h"

namespace kz {
namespace {

constexpr Seconds nextNumberAfter = 1s;

}  // namespace

void Numbers2050CompController::startDisplayingItems() {
    if (view->level == 1) {
        view->eggTimerComplete.add(model.get(), &Numbers2050CompModel::getNewEggNumber);
        model->newEggNumber.add(view.get(), &Numbers2050CompView::addNewEgg);
        return view->initTimers();
    }
    // Connected before setNewItem(), which dispatches the first batch straight away.
    model->newEggList.add(view.get(), &Numbers2050CompView::updateEggs);
    model->newItem.add(view.get(), &Numbers2050CompView::updateNewItem);
    view->goodAnswer.add(this, [this] { after(nextNumberAfter, [this] { model->setNewItem(); }); });
    model->setNewItem();
}

}  // namespace kz
