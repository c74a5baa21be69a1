#pragma once

#include <cstdint>
#include <string>

#include "platform/Platform.h"
#include "runtime/core/Signal.h"

namespace kz {

class Scheduler;
class Stage;

// One run of the app on a platform: the frame loop and all that hangs on it. There is one at a time.
class Runtime : public Owner {
public:
    explicit Runtime(Platform platform);
    ~Runtime() override;

    static Runtime& current();
    static bool exists();

    // Runs one frame, a sixtieth of a second, without painting: clips, timers and tweens, letters from other threads,
    // input, frame listeners, and last the destruction of what was dropped.
    void step();
    // Hands the stage as it is now to the window.
    void present();

    // Runs one event; what it throws is reported through `uncaughtError` and the app goes on.
    template <class Call>
    void guarded(Call&& call) noexcept {
        try {
            call();
        } catch (...) {
            reportCurrentException();
        }
    }

    // This run's one T, default-constructed on first use and destroyed with the run.
    template <class T>
    T& service() {
        static const std::size_t place = newServicePlace();
        if (place >= services.size() || !services[place]) keepService(place, std::make_shared<T>());
        return *static_cast<T*>(services[place].get());
    }

    [[nodiscard]] Platform& platform() { return machine; }
    [[nodiscard]] Scheduler& scheduler() { return *tasks; }
    [[nodiscard]] Stage& stage() { return *root; }
    [[nodiscard]] std::int64_t frameNumber() const { return frames; }
    [[nodiscard]] Seconds time() const { return Seconds(static_cast<double>(frames) / framesPerSecond); }
    [[nodiscard]] bool isActive() const { return active; }
    [[nodiscard]] int errorCount() const { return errors; }

    // Ends the run after this frame: `deactivated` if the app was active, then `exiting`.
    void exit() { exitWanted = true; }
    [[nodiscard]] bool hasExited() const { return exited; }

    Signal<> enterFrame;
    Signal<> exitFrame;
    Signal<> activated;
    Signal<> deactivated;
    Signal<> exiting;
    // The error's text. Without a listener it goes to standard error.
    Signal<std::string> uncaughtError;

private:
    static std::size_t newServicePlace();
    void keepService(std::size_t place, std::shared_ptr<void> service);
    void reportCurrentException() noexcept;
    void readWindow();
    void setActive(bool nowActive);

    Platform machine;
    std::unique_ptr<Scheduler> tasks;
    std::vector<std::shared_ptr<void>> services;
    std::vector<std::size_t> serviceOrder;
    Ref<Stage> root;
    std::int64_t frames = 0;
    int errors = 0;
    bool active = true;
    bool exitWanted = false;
    bool exited = false;
    bool reporting = false;
};

inline Platform& platform() {
    return Runtime::current().platform();
}

// Time since the run began. It moves by whole frames.
inline Seconds now() {
    return Runtime::current().time();
}

}  // namespace kz
