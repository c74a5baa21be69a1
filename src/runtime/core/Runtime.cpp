#include "runtime/core/Runtime.h"

#include <cstdio>
#include <ranges>

#include "platform/Mailbox.h"
#include "platform/Window.h"
#include "runtime/core/Scheduler.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"

namespace kz {
namespace {

Runtime* running = nullptr;

}  // namespace

Runtime::Runtime(Platform platform) : machine(std::move(platform)), tasks(std::make_unique<Scheduler>()) {
    if (running) throw std::logic_error("Only one runtime can run at a time");
    running = this;
    if (!machine.mailbox) machine.mailbox = std::make_shared<Mailbox>();
    root = make<Stage>();
}

Runtime::~Runtime() {
    close();
    root->close();
    root->removeChildren();
    // What the pointer is over, or has pressed, includes the stage itself.
    root->pointerTracker().forget();
    Object::collect();
    while (!serviceOrder.empty()) {
        const auto last = std::move(services[serviceOrder.back()]);
        serviceOrder.pop_back();
    }
    tasks = std::make_unique<Scheduler>();
    Object::collect();
    root = nullptr;
    Object::collect();
    running = nullptr;
}

Runtime& Runtime::current() {
    if (!running) throw std::logic_error("No runtime is running");
    return *running;
}

bool Runtime::exists() {
    return running != nullptr;
}

void Runtime::step() {
    if (exited) return;
    ++frames;
    tasks->setOrigin(time());
    MovieClip::advanceAll(*root);
    tasks->runUntil(time());
    for (const auto& letter : machine.mailbox->takeAll()) guarded(letter);
    readWindow();
    guarded([this] { enterFrame.dispatch(); });
    // Tweens started in this frame take their start values before it is painted.
    tasks->runUntil(time());
    updateTweens(time());
    MovieClip::sendFrameEvents();
    guarded([this] { exitFrame.dispatch(); });
    if (exitWanted) {
        setActive(false);
        guarded([this] { exiting.dispatch(); });
        exited = true;
    }
    Object::collect();
}

void Runtime::present() {
    guarded([this] { machine.window->present(root->scene()); });
}

void Runtime::readWindow() {
    if (!machine.window) return;
    const std::vector<WindowEvent> events = machine.window->takeEvents();
    for (const WindowEvent& event : events) {
        using enum WindowEvent::Kind;
        const bool overtaken = event.kind == pointerMove && &event != &events.back() && (&event)[1].kind == pointerMove;
        if (overtaken) continue;
        guarded([&] { root->handle(event); });
        if (event.kind == activate || event.kind == deactivate) setActive(event.kind == activate);
        if (event.kind == closeRequest) exit();
    }
}

void Runtime::setActive(bool nowActive) {
    if (std::exchange(active, nowActive) == nowActive) return;
    guarded([this] { (active ? activated : deactivated).dispatch(); });
}

std::size_t Runtime::newServicePlace() {
    static std::size_t places = 0;
    return places++;
}

void Runtime::keepService(std::size_t place, std::shared_ptr<void> service) {
    services.resize(std::max(services.size(), place + 1));
    services[place] = std::move(service);
    serviceOrder.push_back(place);
}

void Runtime::reportCurrentException() noexcept {
    ++errors;
    std::string message = "Unknown error";
    try {
        throw;
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
    }
    if (reporting || uncaughtError.listenerCount() == 0) {
        std::fprintf(stderr, "Uncaught error: %s\n", message.c_str());
        return;
    }
    reporting = true;
    guarded([&] { uncaughtError.dispatch(message); });
    reporting = false;
}

}  // namespace kz
