#pragma once

#include <string_view>

namespace kz {

// Only these go to the browser: other schemes open files or start programs.
inline bool isWebAddress(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

}  // namespace kz
