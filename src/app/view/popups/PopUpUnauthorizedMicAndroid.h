#pragma once

#include "app/view/popups/APopUp.h"

namespace kz {

// On Android: why the microphone is needed, before the device asks again (`explain`) or its settings open.
class PopUpUnauthorizedMicAndroid : public APopUp {
public:
    // `from` names the feature that asked. `doneCallback` runs when the pop-up closes, in whichever way.
    PopUpUnauthorizedMicAndroid(const std::string& from, bool explain, std::function<void()> doneCallback = {});

private:
    void onDismissed() override;

    std::function<void()> done;
};

}  // namespace kz
