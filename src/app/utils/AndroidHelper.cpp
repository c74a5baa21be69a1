/*
 * Sends the Android back key to the newest caller on a stack of signals, and exits the app when it
 * stays deactivated too long. `init` must run once before `instance`; on other platforms it
 * creates the helper but connects nothing. An entry is cut through its caller or `disposeSignal`,
 * and swept out at the next request or back key.
 */
#include "app/utils/AndroidHelper.h"

#include "app/model/constants/Constants.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/Stage.h"

namespace kz {
namespace {

struct Instance {
    std::optional<AndroidHelper> helper;
};

}  // namespace

struct AndroidHelper::Entry : Link {
    const Owner* caller = nullptr;
    Signal<> signal;

    void release() override { signal.removeAll(); }
};

void AndroidHelper::init() {
    Runtime& runtime = Runtime::current();
    auto& kept = runtime.service<Instance>().helper;
    if (kept) throw std::logic_error("AndroidHelper has already been inited.");
    AndroidHelper& helper = kept.emplace();
    if (!Constants::isAndroid()) return;

    stage().onCapture(Event::keyDown).add(&helper, &AndroidHelper::onKey);
    stage().on(Event::keyDown).add(&helper, &AndroidHelper::onKey);
    runtime.deactivated.add(&helper, [&] {
        helper.idleWatch.after(Constants::ANDROID_IDLE_TIME_BEFORE_CLOSING_APP + 1ms, [&] { runtime.exit(); });
    });
    runtime.activated.add(&helper, [&] { helper.idleWatch.cancelAll(); });
}

AndroidHelper& AndroidHelper::instance() {
    auto& kept = Runtime::current().service<Instance>().helper;
    if (!kept) throw std::logic_error("AndroidHelper has not been inited yet.");
    return *kept;
}

// A repeated request returns the same signal and does not move the caller up the stack.
Signal<>& AndroidHelper::onBackAndroid(Owner* caller) {
    dropGone();
    for (const auto& entry : stack) {
        if (entry->caller == caller) return entry->signal;
    }
    const auto entry = stack.emplace_back(std::make_shared<Entry>());
    entry->caller = caller;
    caller->adopt(entry);
    return entry->signal;
}

void AndroidHelper::disposeSignal(const Owner* caller) {
    for (const auto& entry : stack) {
        // Cutting leaves the entry in the vector, so the loop's iterators stay valid.
        if (entry->caller == caller) entry->cut();
    }
}

void AndroidHelper::onKey(Event& event) {
    if (event.key != Key::back) return;
    event.stopImmediatePropagation();
    dropGone();
    // The copied pointer keeps the entry alive if a listener makes the stack drop it during the
    // dispatch.
    if (!stack.empty()) std::shared_ptr(stack.back())->signal.dispatch();
}

void AndroidHelper::dropGone() {
    std::erase_if(stack, [](const auto& entry) { return entry->isCut(); });
}

}  // namespace kz
