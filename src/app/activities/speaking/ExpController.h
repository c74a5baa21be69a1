#pragma once

#include "app/activities/ActivityController.h"
#include "app/activities/speaking/ExpModel.h"
#include "app/activities/speaking/ExpView.h"

namespace kz {

// How long a scene's animations take before the next item. Without a time, the view asks for the item itself.
struct ExpDelays {
    std::optional<Seconds> good;
    std::optional<Seconds> skip;
};

// The controller of every speaking game: an item, then a good answer or a skip, then the next item.
class ExpController : public GameController<ExpView, ExpModel> {
public:
    ExpController(const Ref<ExpView>& gameView, const Ref<ExpModel>& gameModel, const ExpDelays& delays)
        : GameController(gameView, gameModel), delays(delays) {}

private:
    void startDisplayingItems() override;
    void nextItemAfter(std::optional<Seconds> delay);

    ExpDelays delays;
};

}  // namespace kz
