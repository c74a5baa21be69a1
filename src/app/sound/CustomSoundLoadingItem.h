#pragma once

#include "runtime/io/LoadingItem.h"

namespace kz {

// A downloaded MP3 file, which can be both played and stored as it came.
class CustomSoundLoadingItem : public LoadingItem {
public:
    static constexpr const char* type = "customMP3";

    static void registerType();

    void decode(const std::shared_ptr<const Bytes>& file) override;

    // As the sound library takes it.
    std::shared_ptr<const Bytes> sound;
};

}  // namespace kz
