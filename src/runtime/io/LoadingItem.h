#pragma once

#include "runtime/display/BitmapData.h"

namespace kz {

// A file of a bulk loader, as plain bytes. Other types of item make something of them.
class LoadingItem {
public:
    virtual ~LoadingItem() = default;

    [[nodiscard]] bool isLoaded() const { return content != nullptr; }

    std::string url;
    std::string id;
    // The file as it came; empty until it is loaded.
    std::shared_ptr<const Bytes> content;

    // Throws std::runtime_error if the file is not of the item's type.
    virtual void decode(const std::shared_ptr<const Bytes>& /*file*/) {}
};

// The item type "image".
class ImageLoadingItem : public LoadingItem {
public:
    void decode(const std::shared_ptr<const Bytes>& file) override { picture = BitmapData::decode(*file); }

    BitmapData picture{0, 0};
};

}  // namespace kz
