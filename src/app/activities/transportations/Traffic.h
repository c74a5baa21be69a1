#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/MovieClip.h"

namespace kz {

// The traffic's tables, which both games' decors keep hidden: each group of a table is named for what it gives (a
// lane, a sound) and holds an empty group for each vehicle that it gives it to.

// The vehicles that a group of a table gives its name to, in the scene's order.
[[nodiscard]] inline std::vector<std::string> trafficVehicles(const Sprite& decor, std::string_view table,
                                                              std::string_view group) {
    std::vector<std::string> vehicles;
    for (const auto& vehicle : decor.child(table).child(group).children()) vehicles.push_back(vehicle->name);
    return vehicles;
}

// The name of the group of a table that holds a vehicle, or `otherwise` where none does.
[[nodiscard]] inline std::string trafficEntry(const Sprite& decor, std::string_view table, std::string_view key,
                                              std::string_view otherwise) {
    for (const auto& group : decor.child(table).children()) {
        for (const auto& vehicle : dynamic_cast<const Sprite&>(*group).children()) {
            if (vehicle->name == key) return group->name;
        }
    }
    return std::string(otherwise);
}

}  // namespace kz
