#pragma once

#include <string>
#include <utility>
#include <vector>

#include "runtime/display/MovieClip.h"

namespace kz {

// The family paintings that both games show, in the order the games list them, and who is in each.
using FamilyPaintings = std::vector<std::pair<std::string, std::vector<std::string>>>;

std::vector<std::string> familyPaintingNames();
// Who is in each painting, as its clip in the game on show draws them.
FamilyPaintings familyPaintings();
// The members of the painting's clip, in the clip's order.
std::vector<std::string> membersDrawn(const MovieClip& painting);
// Throws for a painting that does not exist.
const std::vector<std::string>& membersOf(const FamilyPaintings& paintings, const std::string& painting);

}  // namespace kz
