/*
 * Keeps the app's files on a POSIX system, in folders taken from the XDG variables or laid out
 * below a given one. A write goes to a draft beside the file, under a flock on their folder, and a
 * rename then puts it in place, so that readers find either the old content or the whole new one.
 * Tidying removes drafts that were left behind and takes the same folder locks. Failures to read,
 * write, move, lock or remove are thrown as std::system_error, which loadSettings turns into
 * settings marked unreadable.
 */
#include "platform/backends/posix/PosixFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace kz {
namespace {

namespace fs = std::filesystem;

constexpr mode_t ownerOnlyFile = 0600;
constexpr mode_t ownerOnlyFolder = 0700;

[[noreturn]] void fail(const std::string& action, const fs::path& file) {
    // Read first, since building the message may itself change errno.
    const int reason = errno;
    throw std::system_error(reason, std::generic_category(), "Cannot " + action + " " + file.string());
}

// An open file.
class Descriptor {
public:
    // O_CLOEXEC keeps the descriptor, and a flock held through it, from programs that this process
    // starts. The mode counts only when the flags create the file.
    Descriptor(const fs::path& file, int flags) : number(::open(file.c_str(), flags | O_CLOEXEC, ownerOnlyFile)) {
        if (number < 0) fail("open", file);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    // Closing also gives up a flock taken through the descriptor; write and tryLock rely on this
    // and do not unlock.
    ~Descriptor() { ::close(number); }

    const int number;
};

// Makes the parents first: for a/b/c with only a in place, the calls climb to a, stop there, then
// make a/b and a/b/c. An empty path, the parent of a relative name, also ends the climb.
void makeFolders(const fs::path& folder) {
    if (folder.empty() || ::access(folder.c_str(), F_OK) == 0) return;
    makeFolders(folder.parent_path());
    // Another process may have made it since the check, which serves as well.
    if (::mkdir(folder.c_str(), ownerOnlyFolder) != 0 && errno != EEXIST) fail("make the folder", folder);
}

// The reported size only sets the first buffer; the end is where read returns 0. A file of 100
// bytes gets a buffer of 101: one read fills 100, and the next finds the end.
Bytes readWhole(const fs::path& file) {
    const Descriptor source(file, O_RDONLY);
    struct stat facts {};
    if (::fstat(source.number, &facts) != 0) fail("read", file);
    // The spare byte lets the read that finds the end do so without growing the buffer.
    Bytes data(facts.st_size + 1, '\0');
    for (std::size_t filled = 0;;) {
        // Reached when the file is longer than reported. The spare byte keeps the size above 0, so
        // doubling does enlarge it.
        if (filled == data.size()) data.resize(2 * filled);
        const ssize_t count = ::read(source.number, data.data() + filled, data.size() - filled);
        if (count < 0 && errno != EINTR) fail("read", file);
        if (count > 0) filled += count;
        // Only 0 means the end. After an interrupted read the count is -1 here, and the loop tries
        // again.
        if (count != 0) continue;
        data.resize(filled);
        return data;
    }
}

void writeWhole(const fs::path& file, BytesView data, Durability durability) {
    // A leftover draft is emptied and used again, while a link of that name makes the open fail
    // instead of being written through.
    const Descriptor target(file, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    while (!data.empty()) {
        // May take only part of the data; the loop goes on with the rest.
        const ssize_t count = ::write(target.number, data.data(), data.size());
        if (count < 0 && errno != EINTR) fail("write", file);
        if (count > 0) data.remove_prefix(count);
    }
    if (durability == Durability::synced && ::fsync(target.number) != 0) fail("write", file);
}

// False for anything but a folder, such as a link to one.
bool makeOwnerOnly(const fs::path& folder) {
    std::error_code unknown;
    const fs::file_status status = fs::symlink_status(folder, unknown);
    if (!fs::is_directory(status)) return false;
    if (status.permissions() != fs::perms::owner_all) fs::permissions(folder, fs::perms::owner_all, unknown);
    return true;
}

// Clears what was left unfinished in the folder, taking turns with writers as they do with each other, and makes the
// folder owner-only, as all below it. Links are not followed.
void tidy(const fs::path& folder) {
    if (!makeOwnerOnly(folder)) return;
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) return;
    ::flock(descriptor, LOCK_EX);
    // Visited once this folder's lock and descriptor are released, so that only one of each is
    // held however deep the tree is.
    std::vector<fs::path> inside;
    std::error_code unknown;
    for (fs::directory_iterator entry(folder, unknown), end; !unknown && entry != end; entry.increment(unknown)) {
        std::error_code ignored;
        // write appends the same suffix to a file's name, so it must be one dot and what follows
        // for the extension to match it.
        if (entry->path().extension() == fs::path(unfinished)) {
            fs::remove_all(entry->path(), ignored);
        } else if (entry->is_directory(ignored) && !entry->is_symlink(ignored)) {
            inside.push_back(entry->path());
        }
    }
    ::close(descriptor);
    for (const fs::path& below : inside) tidy(below);
}

class PosixFiles final : public Files {
public:
    explicit PosixFiles(FolderLayout layout) : layout(std::move(layout)) {}

    [[nodiscard]] Path folder(Folder folder) const override {
        switch (folder) {
            case Folder::application: return layout.content / "app";
            case Folder::fileStore: return layout.content / "store";
            case Folder::documents: return layout.data / "documents";
            case Folder::cache: return layout.cache;
            case Folder::storage: break;
        }
        return layout.data;
    }

    // A folder, or a path that cannot be examined, counts as missing.
    [[nodiscard]] bool exists(const Path& file) const override {
        std::error_code unknown;
        return fs::is_regular_file(file, unknown);
    }

    [[nodiscard]] Bytes read(const Path& file) const override { return readWhole(file); }

    // The order matters: lock the folder, write and perhaps sync the draft, rename it, then sync
    // the folder. Syncing the draft first keeps a crash from leaving the new name on unfinished
    // data.
    void write(const Path& file, BytesView data, Durability durability) override {
        makeFolders(file.parent_path());
        // The draft's name is fixed, so that crashes leave no litter; writers to one folder therefore take turns.
        const Descriptor folder(file.parent_path(), O_RDONLY | O_DIRECTORY);
        ::flock(folder.number, LOCK_EX);
        const Path draft = file.string() + std::string(unfinished);
        try {
            writeWhole(draft, data, durability);
            move(draft, file);
        } catch (const std::system_error&) {
            ::unlink(draft.c_str());
            throw;
        }
        // The rename is an entry in the folder and lasts only once that is synced too. A failure
        // here throws although the new file is already in place.
        if (durability == Durability::synced && ::fsync(folder.number) != 0) fail("write", file);
    }

    // Replaces a file already at the target. A rename cannot cross file systems, so that case
    // throws.
    void move(const Path& from, const Path& to) override {
        makeFolders(to.parent_path());
        if (::rename(from.c_str(), to.c_str()) != 0) fail("replace", to);
    }

    void remove(const Path& file) override {
        if (::unlink(file.c_str()) != 0 && errno != ENOENT) fail("remove", file);
    }

    // Null means that someone else holds the lock, which may be this same process through an
    // earlier call, as a flock belongs to the opened file. The file itself stays after the lock is
    // given up.
    Lock tryLock(const Path& file) override {
        makeFolders(file.parent_path());
        auto held = std::make_shared<Descriptor>(file, O_RDWR | O_CREAT);
        if (::flock(held->number, LOCK_EX | LOCK_NB) == 0) return held;
        if (errno != EWOULDBLOCK) fail("lock", file);
        return nullptr;
    }

    [[nodiscard]] std::uintmax_t spaceAvailable() const override {
        // Before the first write only a parent of the storage folder exists.
        for (Path place = layout.data;; place = place.parent_path()) {
            std::error_code missing;
            const fs::space_info space = fs::space(place, missing);
            if (!missing) return space.available;
            // Nothing lies further up than the root, so the search ends with 0.
            if (!place.has_relative_path()) return 0;
        }
    }

private:
    FolderLayout layout;
};

fs::path environmentPath(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// A variable that is unset, empty or relative is passed over for the default below HOME.
fs::path xdgFolder(const char* variable, const char* belowHome) {
    const fs::path chosen = environmentPath(variable);
    return chosen.is_absolute() ? chosen : fs::absolute(environmentPath("HOME") / belowHome);
}

// Without the variable, the folder comes from the program's own place: /opt/x/bin/app gives
// /opt/x, then /opt/x/share/kivozam.
fs::path contentRoot() {
    const fs::path chosen = environmentPath("KIVOZAM_CONTENT");
    if (!chosen.empty()) return fs::absolute(chosen);
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/kivozam";
}

}  // namespace

FolderLayout FolderLayout::standard(const std::string& edition) {
    FolderLayout layout = below(xdgFolder("XDG_DATA_HOME", ".local/share"), edition);
    layout.cache = xdgFolder("XDG_CACHE_HOME", ".cache") / "kivozam" / edition;
    layout.settingsFile = xdgFolder("XDG_CONFIG_HOME", ".config") / "kivozam" / (edition + ".conf");
    return layout;
}

// settingsFile stays empty, which loadSettings takes as no settings.
FolderLayout FolderLayout::below(const fs::path& dataHome, const std::string& edition) {
    const fs::path data = fs::absolute(dataHome) / "kivozam" / edition;
    return {.content = contentRoot() / edition, .data = data, .cache = data / "cache"};
}

void tidyFolders(const FolderLayout& layout) {
    // Where the cache lies inside data, as `below` puts it, the second round goes over folders
    // that the first has tidied.
    for (const fs::path& folder : {layout.data, layout.cache}) {
        // That of all editions, which the app made too.
        if (folder.parent_path().filename() == "kivozam") makeOwnerOnly(folder.parent_path());
        tidy(folder);
    }
}

std::shared_ptr<Files> makePosixFiles(FolderLayout layout) {
    return std::make_shared<PosixFiles>(std::move(layout));
}

std::shared_ptr<Settings> loadSettings(const fs::path& file) {
    std::error_code unknown;
    // Only a file known to be absent counts as no settings. If the check itself fails, the read
    // below is tried and its failure reported.
    if (file.empty() || (!fs::exists(file, unknown) && !unknown)) return std::make_shared<Settings>();
    try {
        return std::make_shared<Settings>(Settings::parse(readWhole(file), file.string()));
    } catch (const std::system_error&) {
        // The app says so in its window, which is not open yet.
        return std::make_shared<Settings>(Settings::unreadable(file.string()));
    }
}

}  // namespace kz
