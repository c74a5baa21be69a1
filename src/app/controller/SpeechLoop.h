#pragma once

#include <string>

#include "app/extensions/SpeechEngine.h"

namespace kz {

// Gets the running platform's speech engine ready for one theme and level.
class SpeechLoop : public Owner {
public:
    static SpeechEngine& engine();

    // Ends in `started` or `failed`. A second request before that replaces the first.
    void request(const std::string& newTheme, int newLevel);

    std::string theme;
    int level = 0;

    Signal<> started;
    Signal<std::string> failed;
};

}  // namespace kz
