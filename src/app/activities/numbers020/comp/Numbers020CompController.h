/*
 * Joins model and view in a loop: each set dealt is shown, a good answer asks for the next number,
 * and a set fully discovered brings another.
 */
#pragma once

#include "app/activities/ActivityController.h"
#include "app/activities/numbers020/comp/Numbers020CompModel.h"
#include "app/activities/numbers020/comp/Numbers020CompView.h"

namespace kz {

// The treasure hunt: one set of chests after another.
class Numbers020CompController : public GameController<Numbers020CompView, Numbers020CompModel> {
    void startDisplayingItems() override {
        model->newChests.add(view.get(), &Numbers020CompView::updateChests);
        model->newItem.add(view.get(), &Numbers020CompView::updateNewItem);
        view->allGoodChestsDiscovered.add(model.get(), &Numbers020CompModel::createChestSet);
        view->goodAnswer.add(model.get(), &Numbers020CompModel::setNewItem);
        // Must come last, as it dispatches newChests before it returns.
        model->createChestSet();
    }
};

}  // namespace kz
