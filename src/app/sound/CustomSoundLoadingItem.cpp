#include "app/sound/CustomSoundLoadingItem.h"

#include "platform/MediaDecoder.h"
#include "runtime/core/Runtime.h"
#include "runtime/io/BulkLoader.h"

namespace kz {

void CustomSoundLoadingItem::registerType() {
    BulkLoader::registerNewType("mp3", type, [] { return std::make_unique<CustomSoundLoadingItem>(); });
}

void CustomSoundLoadingItem::decode(const std::shared_ptr<const Bytes>& file) {
    // Only a trial, as the sound library decodes what it plays: a damaged file must fail now, before it is cached.
    platform().media->decodeSound(*file, id);
    sound = file;
}

}  // namespace kz
