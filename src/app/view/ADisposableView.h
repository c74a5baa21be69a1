#pragma once

#include "runtime/display/Sprite.h"

namespace kz {

// A full-screen view, which is torn down at most once: by itself after it has reported its outcome, or by the root view
// when another of its class replaces it.
class ADisposableView : public Sprite {
public:
    // Cancels all that the view started (listeners, timers, tweens, its back key), runs `onDispose`, and leaves the
    // display with its children.
    void dispose();
    [[nodiscard]] bool isDisposed() const { return isClosed(); }

protected:
    // For what a view owes beyond that, such as a sound to stop or an overlay to close.
    virtual void onDispose() {}
};

}  // namespace kz
