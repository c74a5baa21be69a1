/*
 * Works out, for a theme's videos and libraries, the address in the file store, the place in the
 * app's storage and whether the stored copy is current. The factories fix a folder and a file
 * name, and the other methods derive their answers from these two. A library's address also
 * carries the app version, compilation mode and resolution, but its stored place does not. The
 * file name alone is the key into both checksum maps of UserData.
 */
#include "app/assets/ThemeFile.h"

#include "app/KivoCredentials.h"
#include "app/model/constants/ActivityType.h"
#include "app/model/constants/Constants.h"
#include "app/model/dataschemes/UserData.h"
#include "app/utils/Debugger.h"
#include "platform/Device.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Text.h"
#include "runtime/library/LibraryFile.h"

namespace kz {
namespace {

std::string assetURLPath() {
    return KivoCredentials::assetURLPath(Constants::CONTENT_DELIVERY_ENABLED || Constants::APP_STORE_VERSION);
}

// The answer is a folder in the libraries' address and also part of the checksum list's name, so
// list and libraries are taken from the same build.
std::string compilationMode() {
    const std::string system = platform().device->osDescription();
    return Text::contains(system, "iPhone") || Text::contains(system, "iPad") ? "AOT" : "Interpreter";
}

std::string librariesURL() {
    return assetURLPath() + "swfs/" + Constants::APP_VERSION_LABEL + '/' + compilationMode() + '/';
}

}  // namespace

ThemeFile ThemeFile::library(const std::string& theme, const std::string& type) {
    return {theme, theme + '-' + type + std::string(LibraryFile::extension)};
}

ThemeFile ThemeFile::video(const std::string& theme, const std::string& type, int level) {
    return {"videos", theme + '_' + type + '_' + std::to_string(level) + ".mp4"};
}

std::vector<ThemeFile> ThemeFile::allOf(const std::string& theme) {
    using ActivityType::comprehension, ActivityType::expression;
    std::vector<ThemeFile> files;
    // Level 1 gives its expression video, then its comprehension video, before level 2 begins: six
    // videos, followed by three libraries.
    for (const int level : {1, 2, 3}) {
        for (const char* type : {expression, comprehension}) files.push_back(video(theme, type, level));
    }
    for (const char* type : {expression, comprehension, "kivobook"}) files.push_back(library(theme, type));
    return files;
}

std::string ThemeFile::checksumListURL() {
    return librariesURL() + "filelist" + compilationMode() + ".xml";
}

std::string ThemeFile::resolution() {
    return Constants::RETINA_AVAILABLE ? "HD" : "SD";
}

std::string ThemeFile::url() const {
    if (!isVideo()) return librariesURL() + resolution() + '/' + folder + '/' + fileName;
    // The folder member plays no part here: a video's folder in the store depends on the edition,
    // while on the device it is "videos" in both.
    return assetURLPath() + (Constants::KIVO_ZAM_SPANISH ? "videos-speechreco/" : "videos/") + fileName;
}

File ThemeFile::cached() const {
    return File::storage(Constants::APP_ID + '/' + place());
}

void ThemeFile::adoptFormerCopy() const {
    const File former = File::storage(place());
    if (!former.exists()) return;
    // Whichever branch runs, the former place ends up empty. A file system error is logged and not
    // passed on, so the caller carries on with the file left where it was.
    try {
        // A file at the new place was downloaded later, and the recorded checksum is its own.
        cached().exists() ? former.remove() : former.moveTo(cached());
    } catch (const std::system_error& error) {
        Debugger::log(std::string("[Assets] ") + error.what());
    }
}

bool ThemeFile::isInSync() const {
    const auto recorded = UserData::checkSums.find(fileName);
    const auto listed = UserData::lastChecksumsSynced.find(fileName);
    // An empty recorded checksum never counts as a match, even if the listed one is empty too.
    // Equal checksums are not enough either: the file may have gone from storage since it was
    // recorded.
    return recorded != UserData::checkSums.end() && listed != UserData::lastChecksumsSynced.end() &&
           !recorded->second.empty() && recorded->second == listed->second && cached().exists();
}

}  // namespace kz
