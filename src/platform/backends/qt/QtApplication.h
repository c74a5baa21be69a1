#pragma once

#include <memory>

namespace kz {

enum class Display { screen, none };

// Starts Qt unless it runs already. It stops when the last holder of the result lets go.
[[nodiscard]] std::shared_ptr<void> startQt(Display display);

}  // namespace kz
