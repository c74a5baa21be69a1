#pragma once

#include <functional>
#include <nlohmann/json.hpp>

#include "runtime/io/File.h"

namespace kz {

// Named JSON entries that outlive the run, in one file of the storage folder with its previous version beside it.
// Only the first process to open a store can write it.
class ObjectStore {
public:
    // Tells whether the entries of a file that parses can be used.
    using Check = std::function<bool(const nlohmann::json& entries)>;

    // Reads the file or, failing that, its previous version. A damaged one is set aside under another name. One that
    // exists but cannot be read is left as it is, and then nothing is written in this run, since a save would bury it.
    ObjectStore(std::string name, const Check& isSound);

    // What went wrong while opening, for the log.
    [[nodiscard]] const std::vector<std::string>& problems() const { return openingProblems; }
    // The files that could not be read, and where the damaged ones now are.
    [[nodiscard]] const std::vector<File>& unreadable() const { return unreadableFiles; }
    [[nodiscard]] const std::vector<File>& setAside() const { return setAsideFiles; }

    // Hands over an entry as it was read, or null. From then on it is only kept if it is set.
    nlohmann::json take(const std::string& key);
    // As JSON text, which a large record can produce much faster than a tree. Returns the text that is no longer
    // needed, whose room can hold the next one.
    std::string set(const std::string& key, std::string jsonText);
    void clear();

    // Returns once the entries are safely on disk; throws std::system_error, with the last save intact, if they are
    // not.
    void flush();

private:
    [[nodiscard]] File file(const std::string& suffix) const { return File::storage(name + suffix); }
    void claim();
    bool load(const File& source, const Check& isSound);
    void setAside(const File& damaged);
    // The whole file, written in the room of the previous one.
    const std::string& text();

    std::string name;
    Files::Lock lock;
    // Why this store must never be written in this run.
    std::optional<std::system_error> barred;
    nlohmann::json loaded = nlohmann::json::object();
    std::map<std::string, std::string> entries;
    bool changed = false;
    std::string written;
    std::vector<std::string> openingProblems;
    std::vector<File> unreadableFiles;
    std::vector<File> setAsideFiles;
};

}  // namespace kz
