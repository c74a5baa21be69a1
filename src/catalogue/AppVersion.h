#pragma once

#include "catalogue/Language.h"

namespace kz {

// An edition's version number. It is also its version label, which names its folder in the file store.
constexpr std::string_view appVersion(Language language) {
    return language == Language::spanish ? "4.4.0" : language == Language::french ? "2.4.0" : "6.9.0";
}

}  // namespace kz
