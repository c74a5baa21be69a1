#pragma once

#include "app/activities/ActivityController.h"
#include "app/activities/numbers2050/comp/Numbers2050CompModel.h"
#include "app/activities/numbers2050/comp/Numbers2050CompView.h"

namespace kz {

// The egg hunt: at level 1 eggs come and go by themselves; from level 2 one number after another is asked for.
class Numbers2050CompController : public GameController<Numbers2050CompView, Numbers2050CompModel> {
    void startDisplayingItems() override;
};

}  // namespace kz
