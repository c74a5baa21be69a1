#pragma once

#include <optional>

#include "runtime/display/DisplayObject.h"

namespace kz {

// Whether the child steers a catcher that things run into: holds it now, or let it go a moment ago. Only then does a
// thing that meets it count, so that a catcher left standing, which things would run into all game long, earns and
// loses nothing.
class Steering {
public:
    // Watches, as `owner`, the thing that the child drags to move the catcher.
    Steering(Owner& owner, const DisplayObject& steered);

    [[nodiscard]] bool isSteered() const;

private:
    void watch();

    const DisplayObject& steered;
    std::optional<Seconds> heldAt;
};

}  // namespace kz
