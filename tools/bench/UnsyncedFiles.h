#pragma once

#include <memory>

#include "platform/Files.h"

namespace kz {

// The real files, without the wait for the disk, which on a shared machine measures the other users of the disk.
class UnsyncedFiles final : public Files {
public:
    explicit UnsyncedFiles(std::shared_ptr<Files> real) : real(std::move(real)) {}

    [[nodiscard]] Path folder(Folder folder) const override { return real->folder(folder); }
    [[nodiscard]] bool exists(const Path& file) const override { return real->exists(file); }
    [[nodiscard]] Bytes read(const Path& file) const override { return real->read(file); }
    void write(const Path& file, BytesView data, Durability) override { real->write(file, data, Durability::eventual); }
    void move(const Path& from, const Path& to) override { real->move(from, to); }
    void remove(const Path& file) override { real->remove(file); }
    Lock tryLock(const Path& file) override { return real->tryLock(file); }
    [[nodiscard]] std::uintmax_t spaceAvailable() const override { return real->spaceAvailable(); }

private:
    std::shared_ptr<Files> real;
};

}  // namespace kz
