#include "app/activities/mechanics/Steering.h"

#include "runtime/core/Runtime.h"

namespace kz {
namespace {

// A child often flicks the catcher under a thing and lets go before it lands.
constexpr Seconds steeredAfterRelease = 1s;

}  // namespace

Steering::Steering(Owner& owner, const DisplayObject& steered) : steered(steered) {
    Runtime::current().enterFrame.add(&owner, [this] { watch(); });
}

void Steering::watch() {
    if (steered.isDragged()) heldAt = now();
}

bool Steering::isSteered() const {
    return steered.isDragged() || (heldAt && now() - *heldAt <= steeredAfterRelease);
}

}  // namespace kz
