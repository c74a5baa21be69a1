#pragma once

#include <string>
#include <vector>

#include "runtime/io/File.h"

namespace kz {

// One of the nine files of a theme: where the file store has it and where the device keeps it.
class ThemeFile {
public:
    // `type` is "exp", "comp" or "kivobook".
    static ThemeFile library(const std::string& theme, const std::string& type);
    static ThemeFile video(const std::string& theme, const std::string& type, int level);
    // In the order in which they are downloaded: videos first.
    static std::vector<ThemeFile> allOf(const std::string& theme);

    static std::string checksumListURL();
    // "HD" or "SD".
    static std::string resolution();

    // The key of its checksum.
    [[nodiscard]] const std::string& name() const { return fileName; }
    [[nodiscard]] bool isVideo() const { return fileName.ends_with(".mp4"); }
    [[nodiscard]] std::string url() const;
    [[nodiscard]] File cached() const;

    // Moves the file from where the app kept it before each edition had a folder of its own.
    void adoptFormerCopy() const;
    [[nodiscard]] bool isInSync() const;

private:
    ThemeFile(std::string folder, std::string fileName) : folder(std::move(folder)), fileName(std::move(fileName)) {}
    [[nodiscard]] std::string place() const { return "remoteassets/" + folder + '/' + fileName; }

    std::string folder;
    std::string fileName;
};

}  // namespace kz
