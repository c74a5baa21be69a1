#pragma once

#include <set>
#include <string>
#include <system_error>

#include "platform/Files.h"

namespace kz {

// The device's files, failing where the test says, as they do for a user without the right to read or write them:
// root, who runs the tests, has every right.
class FaultyFiles : public Files {
public:
    explicit FaultyFiles(std::shared_ptr<Files> real) : real(std::move(real)) {}

    // These files cannot be read.
    std::set<Path> unreadable;
    // Nothing can be written, moved or locked, as in a folder that is read only.
    bool readOnly = false;

    [[nodiscard]] Path folder(Folder folder) const override { return real->folder(folder); }
    [[nodiscard]] bool exists(const Path& file) const override { return real->exists(file); }
    [[nodiscard]] Bytes read(const Path& file) const override {
        if (unreadable.contains(file)) refuse("open", file);
        return real->read(file);
    }
    void write(const Path& file, BytesView data, Durability durability) override {
        if (readOnly) refuse("write", file);
        real->write(file, data, durability);
    }
    void move(const Path& from, const Path& to) override {
        if (readOnly) refuse("replace", to);
        real->move(from, to);
    }
    void remove(const Path& file) override {
        if (readOnly) refuse("remove", file);
        real->remove(file);
    }
    [[nodiscard]] Lock tryLock(const Path& file) override {
        if (readOnly) refuse("lock", file);
        return real->tryLock(file);
    }
    [[nodiscard]] std::uintmax_t spaceAvailable() const override { return real->spaceAvailable(); }

private:
    [[noreturn]] static void refuse(const std::string& action, const Path& file) {
        throw std::system_error(EACCES, std::generic_category(), "Cannot " + action + " " + file.string());
    }

    std::shared_ptr<Files> real;
};

}  // namespace kz
