/*
 * Builds the platform parts that need no particular window or device. The order matters: the
 * mailbox exists before the database and the recognizer that share it, and the settings are loaded
 * before HTTP asks them for its certificate file.
 */
#include "platform/backends/SharedBackEnds.h"

#include "platform/Mailbox.h"
#include "platform/backends/libav/LibavDecoder.h"
#include "platform/backends/mongo/MongoDatabase.h"
#include "platform/backends/qt/QtGraphics.h"
#include "platform/backends/qt/QtHttp.h"
#include "platform/backends/sphinx/SphinxRecognizer.h"
#include "services/BuiltInServices.h"

namespace kz {

Platform sharedBackEnds(const FolderLayout& layout, const std::function<void(Platform&)>& beforeServices) {
    Platform platform;
    platform.mailbox = std::make_shared<Mailbox>();
    platform.settings = loadSettings(layout.settingsFile);
    platform.files = makePosixFiles(layout);
    platform.graphics = std::make_shared<QtGraphics>(layout.content.parent_path() / "fonts");
    platform.media = makeLibavDecoder();
    platform.database = makeMongoDatabase(platform.mailbox);
    platform.recognizer = makeSphinxRecognizer(platform.mailbox);
    // The caller's additions must be in place here, because the built-in services are given this
    // platform next.
    if (beforeServices) beforeServices(platform);
    platform.http = withBuiltInServices(makeQtHttp(platform.settings->get("caFile")), platform);
    return platform;
}

}  // namespace kz
