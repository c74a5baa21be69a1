#pragma once

#include "app/utils/BordersHelper.h"
#include "app/utils/PositionHelper.h"
#include "app/view/ADisposableView.h"

namespace kz {

class MainController;

// A view in four layers that lays itself out again whenever the stage changes.
class BaseView : public ADisposableView {
public:
    BaseView();

    virtual void relayout();

    // Bottom first.
    const Ref<Sprite> background, content, overlay, loadingAnimation;
    // The visible stage and the safe-area insets, in this view's space.
    PositionHelper topViewPositionHelper;
    BordersHelper cutouts;

protected:
    static MainController& mainController();

    void scaleAllChildren(double scaleFactor);
    virtual void onAddedToStage();
    virtual void onFirstFrame() {}
    virtual void onRemovedFromStage() {}
};

}  // namespace kz
