#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kz {

// The family paintings that both games show, and who is in each, in the order the games list them.
using FamilyPaintings = std::vector<std::pair<std::string, std::vector<std::string>>>;
const FamilyPaintings& familyPaintings();

std::vector<std::string> familyPaintingNames();
// Throws for a painting that does not exist.
const std::vector<std::string>& membersOf(const std::string& painting);

}  // namespace kz
