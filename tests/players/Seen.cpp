#include "players/Seen.h"

#include <algorithm>

#include "app/model/account/AccountManager.h"
#include "app/model/constants/Constants.h"
#include "catalogue/Catalogue.h"

namespace kz {
namespace {

// The longest word of the theme that the name is, or ends with after an underscore: "insect_ladybug" is "ladybug",
// "beach_comp_fish" is no word of the beach, whose words include "fish_net".
std::string wordAtEnd(const std::string& name) {
    const auto* theme = Catalogue::find(languageOf(Constants::APP_ID), AccountManager::currentThemeSelected);
    if (!theme) return "";
    std::string found;
    for (const Catalogue::Word& word : theme->words) {
        const std::string& key = word.key;
        const bool ends = name == key || (name.size() > key.size() && name.ends_with(key) &&
                                          name[name.size() - key.size() - 1] == '_');
        if (ends && key.size() > found.size()) found = key;
    }
    return found;
}

}  // namespace

std::string heard(const ActivityView& view) {
    return view.target();
}

std::string shownBy(const DisplayObject& thing) {
    if (const auto* clip = dynamic_cast<const MovieClip*>(&thing)) {
        // A frame for each word, or a clip of its own: "<theme>_comp_<word>".
        if (const std::string label = clip->currentLabel(); !label.empty() && wordAtEnd(label) == label) return label;
        if (std::string word = wordAtEnd(clip->clipName()); !word.empty()) return word;
    }
    // Or the name that the scene gives it.
    return wordAtEnd(thing.name);
}

bool answers(const ActivityView& view, const DisplayObject& thing) {
    const std::string word = shownBy(thing);
    if (word.empty()) return false;
    return view.level == 1 || word == heard(view);
}

}  // namespace kz
