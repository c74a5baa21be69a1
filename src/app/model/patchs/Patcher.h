#pragma once

#include <array>
#include <string_view>

#include "app/model/patchs/APatch.h"

namespace kz {

// Applies the data patches that lie between the version that stored a record and the running one.
class Patcher {
public:
    explicit Patcher(std::string appId) : appId(std::move(appId)) {}

    // A record that names no version gets no patches: guessing could reset a pet.
    void checkForPatch(std::string formerAppVersion, const std::string& currentAppVersion) const;
    // The next patch to apply, or null.
    [[nodiscard]] const APatch* getAvailablePatch(std::string_view formerAppVersion,
                                                  std::string_view currentAppVersion) const;

    // Number by number: "4.10" is above "4.9.3".
    static bool isVersionInferior(std::string_view versionToCompare, std::string_view compareToVersion,
                                  bool orEqual = false);
    // A part that is missing or no number counts as 0.
    static std::array<int, 3> stringVersionToNumberVersion(std::string_view version);

private:
    std::string appId;
};

}  // namespace kz
