/*
 * Ties callbacks to the lifetime of the object that asked for them. An owner holds its links
 * weakly, and cuts those still alive when it is cancelled, closed or destroyed.
 */
#include "runtime/core/Owner.h"

#include "runtime/core/Runtime.h"
#include "runtime/core/Scheduler.h"

namespace kz {

Owner::~Owner() {
    close();
}

Owner& Owner::forever() {
    return Runtime::current();
}

void Owner::cancelAll() {
    // The list is emptied first, so a link adopted while others are being cut does not disturb the
    // loop.
    for (const auto& weak : std::exchange(links, {})) {
        if (const auto link = weak.lock()) link->cut();
    }
}

void Owner::close() {
    // Set before cancelling, so that whatever is adopted from here on is cut at once.
    closed = true;
    cancelAll();
}

void Owner::adopt(const std::shared_ptr<Link>& link) {
    if (closed) return link->cut();
    // Sweeping only when the list would have to grow keeps adoption at constant cost on average.
    if (links.size() == links.capacity()) {
        std::erase_if(links, [](const std::weak_ptr<Link>& weak) { return weak.expired(); });
        // With 8 links and 3 of them expired, 5 remain and there is room for 10.
        links.reserve(2 * links.size());
    }
    links.push_back(link);
}

Tween Owner::tween(const TweenTarget& target, Seconds duration) {
    return tween(target, duration, tweensReplace);
}

Tween Owner::tween(const TweenTarget& target, Seconds duration, Replace replace) {
    return {*this, target, duration, replace};
}

void Owner::delayedCall(const TweenTarget& target, Seconds delay, std::function<void()> call) {
    delayedCall(target, delay, std::move(call), tweensReplace);
}

void Owner::delayedCall(const TweenTarget& target, Seconds delay, std::function<void()> call, Replace replace) {
    // The delay is a tween on the target, so the replace rule applies to it as well.
    tween(target, delay, replace).then(std::move(call));
}

void Owner::after(Seconds delay, std::function<void()> call) {
    adopt(Runtime::current().scheduler().callAfter(delay, std::move(call)));
}

}  // namespace kz
