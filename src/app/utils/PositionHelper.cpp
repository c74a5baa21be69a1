/*
 * Maps the stage rectangle through the inverse of a container's stage matrix, and keeps the last
 * result while that container is off the stage.
 */
#include "app/utils/PositionHelper.h"

#include "app/model/constants/Constants.h"

namespace kz {

void PositionHelper::setSpace(const DisplayObject* container) {
    space = container;
    onRelayout();
}

void PositionHelper::onRelayout() {
    if (space && !space->isOnStage()) return;
    const Matrix toSpace = space ? space->stageMatrix().inverted() : Matrix{};
    visible = toSpace.mapBox({0, 0, 1.0 * Constants::STAGE_WIDTH, 1.0 * Constants::STAGE_HEIGHT});
}

}  // namespace kz
