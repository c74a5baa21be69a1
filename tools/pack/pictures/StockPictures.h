#pragma once

#include <map>
#include <mutex>

#include "pack/build/Disk.h"

namespace kz::pack {

// The third-party picture sets, as SVG files. An unknown name throws.
class StockPictures {
public:
    explicit StockPictures(Path nodeModules) : nodeModules(std::move(nodeModules)) {}

    [[nodiscard]] Bytes noto(const std::string& name) const;
    [[nodiscard]] Bytes flag(const std::string& code) const;

private:
    void readNoto() const;

    Path nodeModules;
    mutable std::mutex mutex;
    mutable std::map<std::string, std::shared_ptr<const Bytes>> notoPictures;
};

}  // namespace kz::pack
