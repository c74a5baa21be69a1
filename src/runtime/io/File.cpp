/*
 * Binds a path to the platform's file layer, which does the work of each operation and whose
 * exceptions pass through unchanged.
 */
#include "runtime/io/File.h"

#include "runtime/core/Runtime.h"
#include "runtime/io/Url.h"

namespace kz {

File File::in(Folder folder, const std::string& relativePath) {
    // Expects a relative path: with std::filesystem, an absolute one would replace the folder
    // instead of extending it.
    return File(platform().files->folder(folder) / relativePath);
}

std::string File::url() const {
    return Url::fileScheme + Url::encode(location.string(), "/");
}

bool File::exists() const {
    return platform().files->exists(location);
}

Bytes File::read() const {
    return platform().files->read(location);
}

void File::write(BytesView data, Durability durability) const {
    platform().files->write(location, data, durability);
}

void File::moveTo(const File& target) const {
    platform().files->move(location, target.location);
}

void File::remove() const {
    platform().files->remove(location);
}

}  // namespace kz
