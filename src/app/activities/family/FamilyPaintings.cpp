#include "app/activities/family/FamilyPaintings.h"

#include <algorithm>
#include <stdexcept>

namespace kz {

const FamilyPaintings& familyPaintings() {
    static const FamilyPaintings paintings{
        {"painting1", {"grandmother", "grandfather", "granddaughter", "grandson"}},
        {"painting1b", {"grandmother", "grandfather", "granddaughter", "grandson"}},
        {"painting2", {"baby", "dad", "daughter", "son"}},
        {"painting2b", {"daughter", "mum", "son"}},
        {"painting3", {"brother", "sister"}},
        {"painting3b", {"brother", "sister"}},
        {"painting4", {"husband", "wife"}},
        {"painting4b", {"husband", "wife"}},
        {"painting5", {"baby", "dad", "mum"}},
        {"painting6", {"aunt", "cousin", "uncle"}},
        {"painting6b", {"aunt", "cousin", "uncle"}},
    };
    return paintings;
}

std::vector<std::string> familyPaintingNames() {
    std::vector<std::string> names;
    for (const auto& [name, members] : familyPaintings()) names.push_back(name);
    return names;
}

const std::vector<std::string>& membersOf(const std::string& painting) {
    const auto& paintings = familyPaintings();
    const auto found = std::ranges::find(paintings, painting, &FamilyPaintings::value_type::first);
    if (found == paintings.end()) throw std::out_of_range("No family painting " + painting);
    return found->second;
}

}  // namespace kz
