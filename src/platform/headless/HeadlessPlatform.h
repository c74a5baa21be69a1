#pragma once

#include <filesystem>

#include "platform/Graphics.h"
#include "platform/headless/HeadlessWindow.h"
#include "platform/headless/ScriptedDevice.h"
#include "platform/headless/ScriptedRecognizer.h"
#include "platform/headless/VirtualClock.h"
#include "runtime/core/Runtime.h"

namespace kz {

struct HeadlessOptions {
    std::string edition = "spanish";
    Os os = Os::android;
    std::string language = "en";
    Size size{1334, 750};
    std::uint64_t seed = 1;
    std::chrono::milliseconds startTime =
        (std::chrono::sys_days(std::chrono::year(2026) / 3 / 10) + 10h).time_since_epoch();
    // Stands for XDG_DATA_HOME. Empty is a new temporary folder, removed when the run ends.
    std::filesystem::path dataHome;
    std::filesystem::path settingsFile;
    // May replace back ends before the runtime starts.
    std::function<void(Platform&)> adjust;
};

// A runtime on a machine that is not there. Its time moves only with `Runtime::step`, as fast as that can be called,
// except that it slows to real time while work goes on outside the frame thread.
class HeadlessPlatform {
public:
    explicit HeadlessPlatform(const HeadlessOptions& options = {});
    ~HeadlessPlatform();

    [[nodiscard]] Runtime& runtime() { return *running; }
    [[nodiscard]] HeadlessWindow& window() { return *screen; }
    [[nodiscard]] ScriptedDevice& device() { return *phone; }
    [[nodiscard]] VirtualClock& clock() { return *calendar; }
    [[nodiscard]] ScriptedMicrophone& microphone() { return *mouthpiece; }
    [[nodiscard]] ScriptedRecognizer& voice() { return *child; }
    [[nodiscard]] const std::filesystem::path& dataHome() const { return dataFolder; }

    // The stage as it is now.
    [[nodiscard]] Pixels screenshot();

private:
    void endFrame();

    std::filesystem::path dataFolder;
    std::shared_ptr<void> temporaryFolder;
    std::shared_ptr<HeadlessWindow> screen;
    std::shared_ptr<ScriptedDevice> phone;
    std::shared_ptr<VirtualClock> calendar;
    std::shared_ptr<ScriptedMicrophone> mouthpiece = std::make_shared<ScriptedMicrophone>();
    std::shared_ptr<ScriptedRecognizer> child;
    std::unique_ptr<Runtime> running;
    Owner lifetime;
};

}  // namespace kz
