/*
 * Holds the table of data patches and runs those of one edition that lie between two versions.
 * checkForPatch asks getAvailablePatch for one patch at a time and moves the former version up to
 * each patch it has run, until none is left. The patches edit the shared user data in place, so
 * that data has to be filled before the run.
 */
#include "app/model/patchs/Patcher.h"

#include <algorithm>
#include <charconv>

#include "app/model/ActivityContent.h"
#include "app/model/account/AccountManager.h"
#include "app/model/constants/Constants.h"
#include "app/model/dataschemes/UserData.h"
#include "app/utils/Debugger.h"
#include "runtime/core/Text.h"
#include "runtime/io/File.h"

namespace kz {
namespace {

void removeFlashCardVideo(const std::string& theme) {
    const std::string video = "remoteassets/videos/flashcards/" + theme + ".mp4";
    try {
        // The path without the edition's id is tried first; the one under APP_ID is used only when
        // nothing lies there, so one call removes at most one file.
        File::storage(File::storage(video).exists() ? video : Constants::APP_ID + '/' + video).remove();
    } catch (const std::system_error& error) {
        // A video left behind only takes room; it must not keep the app from starting.
        Debugger::log(error.what());
    }
}

// Level 1 of expression became another game, and the flash cards stopped being videos.
void Patch_KZS_3_0() {
    for (const auto& account : UserData::accountList) {
        for (const auto& [key, summary] : account->activitySummaries) {
            if (Text::contains(key, "-exp-1")) summary->highScore = summary->highestStarScore = 0;
        }
    }
    for (const auto& theme : ActivityContent::getThemeList()) removeFlashCardVideo(theme);
}

// Counts every cached file as up to date. The record is saved after the whole run, together with its new version.
void Patch_checksum() {
    // Only names that are already in checkSums are touched; a file that is merely in the synced
    // list gets no entry.
    for (auto& [name, checksum] : UserData::checkSums) {
        const auto listed = UserData::lastChecksumsSynced.find(name);
        checksum = listed == UserData::lastChecksumsSynced.end() ? "" : listed->second;
    }
}

void Patch_myKivo() {
    // The whole pet record of every account is replaced by a default one, so nothing of the old
    // pet survives this patch.
    for (const auto& account : AccountManager::getAccountDataList()) account->myKivoData = {};
}

void Patch_christmas() {
    UserData::calendarCardsOpened.clear();
}

// Each edition's patches in rising order.
const std::array<APatch, 9> patches{{
    {"KivoZamSpanish", "3.0.0", Patch_KZS_3_0},
    {"KivoZamSpanish", "3.1.0", Patch_checksum},
    {"KivoZamSpanish", "4.0.0", Patch_myKivo},
    {"KivoZamSpanish", "4.4.0", Patch_christmas},
    {"KivoZamFrench", "2.0.0", Patch_myKivo},
    {"KivoZamFrench", "2.4.0", Patch_christmas},
    {"KivoZamEnglish", "4.5.0", Patch_checksum},
    {"KivoZamEnglish", "6.0.0", Patch_myKivo},
    {"KivoZamEnglish", "6.9.0", Patch_christmas},
}};

}  // namespace

void Patcher::checkForPatch(std::string formerAppVersion, const std::string& currentAppVersion) const {
    if (formerAppVersion.empty()) return;
    // For KivoZamSpanish going from 3.0.5 to 4.2.0, this runs 3.1.0, then 4.0.0, and stops because
    // 4.4.0 is above the running version.
    while (const APatch* patch = getAvailablePatch(formerAppVersion, currentAppVersion)) {
        Debugger::log("PATCHER: a patch is available. Previous version: " + formerAppVersion +
                      "   currentVersion: " + currentAppVersion);
        patch->applyPatch();
        // Without this step the same patch would be found again and the loop would never end.
        formerAppVersion = patch->versionNumber;
    }
}

const APatch* Patcher::getAvailablePatch(std::string_view formerAppVersion, std::string_view currentAppVersion) const {
    // The first match wins, so the table's order is the order of the run. A patch listed after a
    // higher one of its edition would be passed over, as the former version would already be
    // beyond it.
    const auto* const found = std::ranges::find_if(patches, [&](const APatch& patch) {
        // Strict at the lower end and inclusive at the upper: a 4.0.0 patch runs on the update to
        // 4.0.0, but not again for a record stored by 4.0.0.
        return patch.appId == appId && isVersionInferior(formerAppVersion, patch.versionNumber) &&
               isVersionInferior(patch.versionNumber, currentAppVersion, true);
    });
    return found == patches.end() ? nullptr : &*found;
}

bool Patcher::isVersionInferior(std::string_view versionToCompare, std::string_view compareToVersion, bool orEqual) {
    // Arrays compare from the first number on, and the first difference decides. "6.0" and "6.0.0"
    // both become {6, 0, 0} and so count as equal.
    const auto order =
        stringVersionToNumberVersion(versionToCompare) <=> stringVersionToNumberVersion(compareToVersion);
    return orEqual ? std::is_lteq(order) : std::is_lt(order);
}

std::array<int, 3> Patcher::stringVersionToNumberVersion(std::string_view version) {
    const std::vector<std::string> parts = Text::split(version, ".");
    std::array<int, 3> numbers{};
    for (std::size_t place = 0; place < std::min(parts.size(), numbers.size()); ++place) {
        const char* end = parts[place].data() + parts[place].size();
        // The whole part must be digits: "4.4b.1" gives {4, 0, 1}, because reading stops at the
        // "b". A number too large for an int leaves the 0 that was there. Parts after the third
        // are not read.
        if (std::from_chars(parts[place].data(), end, numbers[place]).ptr != end) numbers[place] = 0;
    }
    return numbers;
}

}  // namespace kz
