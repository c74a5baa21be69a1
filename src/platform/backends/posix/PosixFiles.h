#pragma once

#include <string>

#include "platform/Files.h"
#include "platform/Settings.h"

namespace kz {

// Where one edition's files are.
struct FolderLayout {
    // Holds app/ and store/.
    std::filesystem::path content;
    std::filesystem::path data;
    std::filesystem::path cache;
    std::filesystem::path settingsFile;

    // The XDG folders of "spanish", "french" or "english", with the content beside the program or in $KIVOZAM_CONTENT.
    static FolderLayout standard(const std::string& edition);
    // The same content, but data and cache below `dataHome`, and no settings file.
    static FolderLayout below(const std::filesystem::path& dataHome, const std::string& edition);
};

std::shared_ptr<Files> makePosixFiles(FolderLayout layout);
// For the one process that uses the layout, before it reads or writes there: clears what a process that ended abruptly
// left unfinished in the data and cache folders, and makes each of their folders owner-only, as the app makes them.
void tidyFolders(const FolderLayout& layout);

// No file means no settings. One that cannot be read gives none either, and says so (Settings::couldBeRead).
std::shared_ptr<Settings> loadSettings(const std::filesystem::path& file);

}  // namespace kz
