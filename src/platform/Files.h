#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>

#include "platform/Bytes.h"

namespace kz {

enum class Folder {
    // The packed content that ships with this edition; read only.
    application,
    // The packed content laid out as the file store; read only.
    fileStore,
    // What this edition keeps on the device. These are made when they are first written to.
    storage,
    documents,
    cache,
};

// The end of the name of what is still being made, such as a file half written. What a process that ended abruptly left
// with this name is cleared at the next start.
inline constexpr std::string_view unfinished = ".part";

// Whether a write waits until it would survive a power cut.
enum class Durability { eventual, synced };

// The device's files. A failure throws std::system_error, which names the file. Safe to call from any thread.
class Files {
public:
    using Path = std::filesystem::path;
    // Holds until it is dropped or the process ends.
    using Lock = std::shared_ptr<void>;

    virtual ~Files() = default;

    [[nodiscard]] virtual Path folder(Folder folder) const = 0;

    // False for a folder.
    [[nodiscard]] virtual bool exists(const Path& file) const = 0;
    [[nodiscard]] virtual Bytes read(const Path& file) const = 0;
    // Replaces the file in one step, so that it is never seen half written. Only its owner can read it.
    virtual void write(const Path& file, BytesView data, Durability durability) = 0;
    // Replaces what is at `to`.
    virtual void move(const Path& from, const Path& to) = 0;
    // A file that is not there is no failure.
    virtual void remove(const Path& file) = 0;

    // Empty when another process holds the lock.
    [[nodiscard]] virtual Lock tryLock(const Path& file) = 0;
    // Free bytes on the disk of the storage folder.
    [[nodiscard]] virtual std::uintmax_t spaceAvailable() const = 0;
};

}  // namespace kz
