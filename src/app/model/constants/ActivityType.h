#pragma once

// The two modes of an activity. They are texts because they are part of the names of assets and of stored results.
namespace kz::ActivityType {

inline constexpr const char* comprehension = "comp";
inline constexpr const char* expression = "exp";

}  // namespace kz::ActivityType
