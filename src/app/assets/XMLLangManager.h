#pragma once

#include <string>
#include <string_view>

#include "runtime/core/Signal.h"

namespace kz {

// The texts of the interface language, by dotted id such as "PopUps.lowMemory_title".
class XMLLangManager {
public:
    // Always completes: with English if the language's file is unreadable, and with no texts if that one is too.
    static void loadXmls();

    // A missing text gives its id, and one asked for before the file is loaded gives "!" and its id.
    static std::string getText(std::string_view id);
    static bool hasText(std::string_view id);

    static inline bool loadingComplete = false;
    static inline Signal<> loadingCompleted;
};

}  // namespace kz
