#include "platform/shared/SharedBackEnds.h"

#include <malloc.h>

#include "platform/FreedMemory.h"
#include "platform/Mailbox.h"
#include "platform/backends/mongo/MongoDatabase.h"
#include "platform/backends/qt/QtGraphics.h"
#include "platform/backends/qt/QtHttp.h"
#include "platform/backends/speech/SphinxRecognizer.h"
#include "services/BuiltInServices.h"

namespace kz {
namespace {

// Left to itself, the allocator soon serves pictures and sounds from per-thread heaps and keeps them after they are
// freed, which makes the app a third larger.
void returnLargeBlocksToTheSystem() {
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(largeBlockBytes));
    mallopt(M_ARENA_MAX, 2);
}

}  // namespace

Platform sharedBackEnds(const FolderLayout& layout, VideoOpener openVideo,
                        const std::function<void(Platform&)>& beforeServices, std::function<void()> prepareVideo) {
    returnLargeBlocksToTheSystem();
    Platform platform;
    platform.mailbox = std::make_shared<Mailbox>();
    platform.settings = loadSettings(layout.settingsFile);
    platform.files = makePosixFiles(layout);
    platform.graphics = std::make_shared<QtGraphics>(layout.content.parent_path() / "fonts");
    platform.media = makeSoundFileDecoder(std::move(openVideo), std::move(prepareVideo));
    platform.database = makeMongoDatabase(platform.mailbox);
    platform.recognizer = makeSphinxRecognizer(platform.mailbox);
    if (beforeServices) beforeServices(platform);
    platform.http = withBuiltInServices(makeQtHttp(platform.settings->get("caFile")), platform);
    return platform;
}

}  // namespace kz
