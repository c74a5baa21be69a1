#pragma once

#include "platform/headless/HeadlessPlatform.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/Stage.h"

namespace kz {

struct DriveOptions {
    HeadlessOptions machine;
    std::string mode = "app-store";
};

// The whole app on a virtual clock, worked as a child or a parent would work it: through pointer and keys. It may read
// any state to decide. What cannot be done throws std::runtime_error.
class Driver {
public:
    // Runs the launch, up to the first screen.
    explicit Driver(const DriveOptions& options = {});
    // The same on a runtime that exists already: `nextFrame` hands it the input collected in `hands` and lets it run.
    Driver(HeadlessWindow& hands, std::function<void()> nextFrame, const std::string& edition);

    // Throws on any platform but its own.
    [[nodiscard]] HeadlessPlatform& machine() { return platform.value(); }
    [[nodiscard]] HeadlessWindow& window() { return hands; }
    [[nodiscard]] static int errors() { return Runtime::current().errorCount(); }
    // False while the launch has not reached the first screen, as when the content is missing.
    [[nodiscard]] static bool started();
    // The texts of the uncaught errors, one a line.
    [[nodiscard]] const std::string& errorTexts() const { return errorLog; }

    // The ids of the sounds started since the last call.
    std::vector<std::string> takeSounds() { return std::exchange(sounds, {}); }

    // At least one frame.
    void wait(Seconds time);
    // False if it still does not hold after `limit`.
    bool waitUntil(const std::function<bool()>& condition, Seconds limit = 10s);
    void waitForScreen(const std::string& className, Seconds limit = 10s);

    // The topmost screen or pop-up, and its class name.
    [[nodiscard]] static DisplayObject* topScreen();
    [[nodiscard]] static std::string screen();
    // The topmost shown object whose path is or ends with this one; null if there is none.
    [[nodiscard]] static DisplayObject* find(const std::string& path);
    // Every shown T, bottom first.
    template <class T>
    [[nodiscard]] static std::vector<Ref<T>> findAll(const Ref<DisplayObject>& within = stage()) {
        std::vector<Ref<T>> found;
        for (const auto& object : shownIn(within)) {
            if (auto wanted = object.as<T>()) found.push_back(wanted);
        }
        return found;
    }
    // A point of the screen, near the object's middle, at which a touch lands on it.
    [[nodiscard]] static std::optional<Point> touchPoint(const Ref<DisplayObject>& object);

    void tap(Point at);
    // Waits a few seconds for the object to be there and in reach.
    void tap(const std::string& path);
    void drag(Point from, Point to, Seconds time = 300ms);
    void type(const std::string& text);
    void back();
    void setActive(bool active);

    // The parts of a gesture, for players, whose finger is seen in the instruction videos.
    void glideTo(Point to, Seconds time = 350ms);
    void press();
    void release();
    // These glide to the object and press it, tap it, or drag from it to a point. False, after a frame, if it is out of
    // reach.
    bool grab(const Ref<DisplayObject>& object);
    bool touch(const Ref<DisplayObject>& object);
    bool carry(const Ref<DisplayObject>& object, Point to);

    // Called before each of those three; it may let time pass.
    std::function<void()> hesitate;
    // Asked after each frame that passes while it is set: once it holds, the gesture under way ends there, by throwing
    // `Stopped` out of the call that let the time pass.
    std::function<bool()> stopWhen;
    struct Stopped {};
    // Told of each thing that a finger is about to press, and of each that a player has carried something to, as the
    // finger reaches it.
    std::function<void(const Ref<DisplayObject>& thing)> sought;
    // Glides to the middle of the thing, and tells `sought` of it.
    void aimAt(const Ref<DisplayObject>& thing, Seconds time);

    // Speaks into the microphone, as a child would: on the driver's own platform its scripted recogniser hears the
    // text, elsewhere `voice` says it. Throws where neither can.
    void say(const std::string& text);
    // What says a text into a real microphone, such as a window's.
    std::function<void(const std::string& text)> voice;

    void saveShot(const std::filesystem::path& file);

private:
    void launch(const std::string& mode, const std::string& edition);
    static std::vector<Ref<DisplayObject>> shownIn(const Ref<DisplayObject>& root);

    std::optional<HeadlessPlatform> platform;
    HeadlessWindow& hands;
    std::function<void()> nextFrame;
    std::string errorLog;
    std::vector<std::string> sounds;
    Owner listening;
};

}  // namespace kz
