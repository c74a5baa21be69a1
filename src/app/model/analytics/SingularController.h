#pragma once

#include <string>

// Reports to the install-attribution service, in the English edition and only where the settings name one.
namespace kz::SingularController {

inline bool ALLOW_SINGULAR = false;

void init();
// False when the event was dropped.
bool event(const std::string& eventName);

}  // namespace kz::SingularController
