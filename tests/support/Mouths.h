#pragma once

#include <vector>

#include "app/activities/ActivityView.h"

namespace kz {

inline void collectMouths(const Sprite& within, std::vector<Ref<DisplayObject>>& found) {
    for (const auto& child : within.children()) {
        if (child->name == "mouth") found.push_back(child);
        if (const auto* inner = dynamic_cast<const Sprite*>(child.get())) collectMouths(*inner, found);
    }
}

// The lip-sync mouths in the game layer of a view.
inline std::vector<Ref<DisplayObject>> mouthsOf(const ActivityView& view) {
    std::vector<Ref<DisplayObject>> found;
    collectMouths(*view.activityView, found);
    return found;
}

}  // namespace kz
