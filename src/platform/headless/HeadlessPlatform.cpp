#include "platform/headless/HeadlessPlatform.h"

#include <QTemporaryDir>

#include "platform/headless/HeadlessVideo.h"
#include "platform/shared/SharedBackEnds.h"
#include "runtime/display/Stage.h"

namespace kz {
namespace {

constexpr Seconds frameTime{1.0 / framesPerSecond};
constexpr std::uint32_t white = 0xFFFFFFFF;

}  // namespace

HeadlessPlatform::HeadlessPlatform(const HeadlessOptions& options) : dataFolder(options.dataHome) {
    if (dataFolder.empty()) {
        const auto folder = std::make_shared<QTemporaryDir>();
        if (!folder->isValid()) throw std::runtime_error("No temporary folder: " + folder->errorString().toStdString());
        dataFolder = folder->path().toStdString();
        // Kept as a member because QTemporaryDir deletes its folder when destroyed.
        temporaryFolder = folder;
    }
    FolderLayout layout = FolderLayout::below(dataFolder, options.edition);
    layout.settingsFile = options.settingsFile;
    // A temporary folder is new, but a given one may hold what a process that ended abruptly left there.
    if (!temporaryFolder) tidyFolders(layout);

    Platform platform = sharedBackEnds(layout, openHeadlessVideo, [this](Platform& shared) {
        // The recognizer already in place is passed to the scripted one before being replaced by
        // it.
        shared.recognizer = child = std::make_shared<ScriptedRecognizer>(shared.mailbox, mouthpiece, shared.recognizer);
    });
    platform.microphone = mouthpiece;
    platform.randomSeed = options.seed;
    platform.clock = calendar = std::make_shared<VirtualClock>(options.startTime);
    platform.window = screen = std::make_shared<HeadlessWindow>(options.size);
    platform.device = phone = std::make_shared<ScriptedDevice>(platform.mailbox, options.os, options.language);
    // Comes after the replacements above, so it can override them, and before the move, after
    // which platform is no longer usable here.
    if (options.adjust) options.adjust(platform);

    running = std::make_unique<Runtime>(std::move(platform));
    running->exitFrame.add(&lifetime, [this] { endFrame(); });
}

HeadlessPlatform::~HeadlessPlatform() = default;

Pixels HeadlessPlatform::screenshot() {
    const Size size = screen->stageSize();
    // Starts out white, so whatever the scene leaves unpainted stays white.
    Pixels pixels{size, std::vector(static_cast<std::size_t>(size.width) * size.height, white)};
    running->guarded([&] { platform().graphics->paint(stage().scene(), pixels); });
    return pixels;
}

void HeadlessPlatform::endFrame() {
    calendar->advance(frameTime);
    mouthpiece->advance();
    Mailbox& mailbox = *platform().mailbox;
    // Real time is spent only while jobs are outstanding, up to one frame: at 60 frames per second
    // that would be 16,667 microseconds.
    if (mailbox.hasJobs()) mailbox.waitForLetter(std::chrono::round<std::chrono::microseconds>(frameTime));
}

}  // namespace kz
