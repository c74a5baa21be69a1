#pragma once

#include "runtime/core/Signal.h"

namespace kz {

// One outcome of the microphone check: the step that shows its screen, and the signal that the screen is done.
class ViewCallback : public Object {
public:
    using Factory = std::function<void(ViewCallback&)>;

    explicit ViewCallback(Factory factory = {}) : uiFactoryFunction(std::move(factory)) {}

    // Without a step it is done at once.
    void createView();
    void dispose();

    std::string name;
    int doneCounter = 0;
    Factory uiFactoryFunction;
    Signal<> onDone;
};

}  // namespace kz
