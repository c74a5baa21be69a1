/*
 * Reads, writes, links, lists and hashes files. Writing and linking prepare a scratch file beside
 * the target and rename it into place, so other threads and processes see the old file or the
 * complete new one.
 */
#include "pack/build/Disk.h"

#include <unistd.h>

#include <QCryptographicHash>
#include <atomic>
#include <fstream>

namespace kz::pack {
namespace {

namespace fs = std::filesystem;

// A name beside `file` that no other thread or process uses.
Path scratchNameFor(const Path& file) {
    // The process id separates processes and the counter separates threads, as in
    // "a.mp3.4711-1.part".
    static std::atomic<int> count;
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    return file.string() + "." + std::to_string(getpid()) + "-" + std::to_string(++count) + ".part";
}

}  // namespace

Bytes readFile(const Path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    Bytes bytes(error ? 0 : size, '\0');
    if (error || !std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return bytes;
}

void writeFile(const Path& file, BytesView bytes) {
    std::error_code error;
    // A file that already has this content is left alone and keeps its modification time.
    if (fs::file_size(file, error) == bytes.size() && readFile(file) == bytes) return;
    const Path scratch = scratchNameFor(file);
    // Flushing brings a failed write to light before the rename can replace the target.
    if (!std::ofstream(scratch, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush()) {
        fs::remove(scratch, error);
        throw std::runtime_error("cannot write " + file.string());
    }
    fs::rename(scratch, file);
}

void linkFile(const Path& from, const Path& to) {
    std::error_code error;
    // Needed also because a rename between two links to the same file does nothing and would leave
    // the scratch name behind.
    if (fs::equivalent(from, to, error)) return;
    const Path scratch = scratchNameFor(to);
    fs::create_hard_link(from, scratch, error);
    // Hard links fail across file systems, among other cases, and then the content is copied.
    error ? writeFile(to, readFile(from)) : fs::rename(scratch, to);
}

std::vector<Path> filesBelow(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().native().ends_with(extension)) files.push_back(entry.path());
    }
    // Directories are listed in no fixed order; sorting gives callers the same order each time.
    std::ranges::sort(files);
    return files;
}

std::string hashOf(BytesView bytes) {
    const QByteArrayView view(bytes.data(), std::ssize(bytes));
    return QCryptographicHash::hash(view, QCryptographicHash::Sha1).toHex().toStdString();
}

}  // namespace kz::pack
