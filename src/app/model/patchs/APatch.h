#pragma once

#include <string>

namespace kz {

// A change that brings the stored record of one edition to what a version of the app expects.
struct APatch {
    std::string appId;
    std::string versionNumber;
    void (*applyPatch)() = nullptr;
};

}  // namespace kz
