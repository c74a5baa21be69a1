#pragma once

#include <cstdlib>
#include <string>

#include "platform/headless/HeadlessPlatform.h"

namespace kz {

// The seed of chance for a test that sets none: KIVOZAM_TEST_SEED if given, so that a fault seen at one seed can be
// seen again, else the platform's own.
inline HeadlessOptions withTestSeed(HeadlessOptions options) {
    const char* given = std::getenv("KIVOZAM_TEST_SEED");
    if (given != nullptr && *given != '\0' && options.seed == HeadlessOptions{}.seed) options.seed = std::stoull(given);
    return options;
}

}  // namespace kz
