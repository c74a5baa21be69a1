#pragma once

#include "app/view/NavigatorBaseView.h"

namespace kz {

// A portrait view in front of a cloudy sky. The children's music waits for as long as it is shown.
class CloudPortraitView : public NavigatorBaseView {
public:
    CloudPortraitView();

    void relayout() override;

protected:
    void onAddedToStage() override;
    void onDispose() override;
};

}  // namespace kz
