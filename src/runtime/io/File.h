#pragma once

#include <string>

#include "platform/Files.h"

namespace kz {

// A place in the device's folders: File::storage("recording.wav").write(data). Failures throw std::system_error.
class File {
public:
    explicit File(std::filesystem::path path) : location(std::move(path)) {}

    static File in(Folder folder, const std::string& relativePath);
    static File application(const std::string& relativePath) { return in(Folder::application, relativePath); }
    static File storage(const std::string& relativePath) { return in(Folder::storage, relativePath); }

    [[nodiscard]] const std::filesystem::path& path() const { return location; }
    // The "file://" address, which URL requests take.
    [[nodiscard]] std::string url() const;

    [[nodiscard]] bool exists() const;
    [[nodiscard]] Bytes read() const;
    // In one step, making the folders on the way.
    void write(BytesView data, Durability durability = Durability::eventual) const;
    void moveTo(const File& target) const;
    void remove() const;

private:
    std::filesystem::path location;
};

}  // namespace kz
