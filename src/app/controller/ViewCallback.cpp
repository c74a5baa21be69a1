#include "app/controller/ViewCallback.h"

#include "app/utils/Debugger.h"

namespace kz {

void ViewCallback::createView() {
    if (!uiFactoryFunction) {
        Debugger::log("View factory for " + name + " is missing.");
        return onDone.dispatch();
    }
    Debugger::log("Creating view: " + name);
    // The step may start a new check, which disposes this record.
    const Factory step = uiFactoryFunction;
    step(*this);
    ++doneCounter;
}

void ViewCallback::dispose() {
    uiFactoryFunction = nullptr;
    onDone.removeAll();
    doneCounter = 0;
}

}  // namespace kz
