#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "runtime/core/Link.h"
#include "runtime/core/Numbers.h"
#include "runtime/core/Tween.h"

namespace kz {

// The scope of a screen, a game or a task: every listener, timer, tween, drag and request names its owner, and ends
// with it. Derive from it, or keep one as a member for things that are cancelled together.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    // The owner of what static managers start; it lasts as long as the run.
    static Owner& forever();

    // Cancels everything started by this owner so far, and the tweens that have it as their target.
    void cancelAll();
    // The same, for good: whatever it starts afterwards is cancelled at once.
    void close();
    [[nodiscard]] bool isClosed() const { return closed; }

    Tween tween(const TweenTarget& target, Seconds duration);
    Tween tween(const TweenTarget& target, Seconds duration, Replace replace);
    // Delayed calls are tweens without properties: they replace, and are replaced by, what is pending on their target.
    void delayedCall(const TweenTarget& target, Seconds delay, std::function<void()> call);
    void delayedCall(const TweenTarget& target, Seconds delay, std::function<void()> call, Replace replace);
    // A one-shot timer, which replaces nothing and is replaced by nothing.
    void after(Seconds delay, std::function<void()> call);
    // As soon as the current call has returned to the frame loop.
    void later(std::function<void()> call) { after(0s, std::move(call)); }

    // Wraps a callback so that it does nothing once this owner has cancelled. Call the result on the frame thread.
    template <class Call>
    auto guard(Call call) {
        auto link = std::make_shared<Link>();
        adopt(link);
        return [link, call = std::move(call)](auto&&... arguments) mutable {
            if (!link->isCut()) call(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    // Cuts the link when this owner cancels.
    void adopt(const std::shared_ptr<Link>& link);

    // What this owner's tweens and delayed calls replace when they do not say.
    Replace tweensReplace = Replace::all;

private:
    std::vector<std::weak_ptr<Link>> links;
    bool closed = false;
};

}  // namespace kz
