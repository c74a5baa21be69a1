/*
 * Works out who is in each family painting by checking the names of its clip's children against
 * the theme's words, so that the lists follow the artwork and no second table has to be kept in
 * step.
 */
#include "app/activities/family/FamilyPaintings.h"

#include <algorithm>
#include <stdexcept>

#include "app/activities/ActivityView.h"
#include "app/model/ActivityContent.h"

namespace kz {

std::vector<std::string> familyPaintingNames() {
    return {"painting1", "painting1b", "painting2", "painting2b", "painting3", "painting3b",
            "painting4", "painting4b", "painting5", "painting6",  "painting6b"};
}

std::vector<std::string> membersDrawn(const MovieClip& painting) {
    const auto& words = ActivityContent::themeWords();
    std::vector<std::string> members;
    for (const auto& child : painting.children()) {
        // Children whose names are not theme words are passed over.
        if (std::ranges::find(words, child->name) != words.end()) members.push_back(child->name);
    }
    return members;
}

FamilyPaintings familyPaintings() {
    FamilyPaintings paintings;
    for (const std::string& name : familyPaintingNames()) {
        paintings.emplace_back(name, membersDrawn(*ActivityView::getClip(name)));
    }
    return paintings;
}

const std::vector<std::string>& membersOf(const FamilyPaintings& paintings, const std::string& painting) {
    // The reference returned points into the caller's paintings and is good only as long as they
    // are.
    const auto found = std::ranges::find(paintings, painting, &FamilyPaintings::value_type::first);
    if (found == paintings.end()) throw std::out_of_range("No family painting " + painting);
    return found->second;
}

}  // namespace kz
