#pragma once

#include "runtime/core/Signal.h"

namespace kz {

struct Event;

// On Android: the back key, which acts on whoever asked for it last, and the exit after a long time in the background.
class AndroidHelper : public Owner {
public:
    static void init();
    static AndroidHelper& instance();

    // The caller's signal, put on top of the stack at its first request. It leaves the stack when the caller cancels.
    Signal<>& onBackAndroid(Owner* caller);
    void disposeSignal(const Owner* caller);

private:
    struct Entry;

    void onKey(Event& event);
    void dropGone();

    std::vector<std::shared_ptr<Entry>> stack;
    Owner idleWatch;
};

}  // namespace kz
