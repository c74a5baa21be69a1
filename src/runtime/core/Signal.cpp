#include "runtime/core/Signal.h"

#include <algorithm>

namespace kz {

struct SignalBase::Slot : Link {
    const Owner* owner = nullptr;
    Identity identity{};
    std::shared_ptr<Call> call;
    bool once = false;

    void release() override { call.reset(); }
};

SignalBase::~SignalBase() {
    removeAll();
}

void SignalBase::connect(Owner* owner, const Identity& identity, Call call, bool once) {
    sweep();
    const auto isSame = [&](const auto& slot) { return slot->owner == owner && slot->identity == identity; };
    if (identity != Identity{} && std::ranges::any_of(listeners, isSame)) return;

    const auto slot = std::make_shared<Slot>();
    slot->owner = owner;
    slot->identity = identity;
    slot->call = std::make_shared<Call>(std::move(call));
    slot->once = once;
    listeners.push_back(slot);
    if (owner) owner->adopt(slot);
}

void SignalBase::disconnect(const Owner* owner, const Identity& identity) {
    for (const auto& slot : std::vector(listeners)) {
        if (slot->owner == owner && slot->identity == identity) slot->cut();
    }
}

void SignalBase::remove(const Owner* owner) {
    for (const auto& slot : std::vector(listeners)) {
        if (slot->owner == owner) slot->cut();
    }
}

void SignalBase::removeAll() {
    for (const auto& slot : std::exchange(listeners, {})) slot->cut();
}

int SignalBase::listenerCount() const {
    return static_cast<int>(std::ranges::count_if(listeners, [](const auto& slot) { return !slot->isCut(); }));
}

void SignalBase::notify(void* arguments, const bool& stop) {
    sweep();
    // A listener may destroy this signal, so nothing below touches it.
    for (const auto& slot : std::vector(listeners)) {
        if (stop) return;
        if (slot->isCut()) continue;
        const auto call = slot->call;
        if (slot->once) slot->cut();
        (*call)(arguments);
    }
}

void SignalBase::sweep() {
    std::erase_if(listeners, [](const auto& slot) { return slot->isCut(); });
}

}  // namespace kz
