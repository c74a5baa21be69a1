#pragma once

#include <algorithm>

#include "app/activities/ActivityView.h"

namespace kz {

// A glow may spill over a little: a mark is the middle of its box, three fifths of it each way, as the game places it.
inline Rect markMiddle(const Rect& box) {
    return {box.center().x - box.width * 0.3, box.center().y - box.height * 0.3, box.width * 0.6, box.height * 0.6};
}

// The wrong-answer cross shown over the game, or nothing.
inline const DisplayObject* shownCross(const ActivityView& view) {
    const auto shown = view.activityInterface->get<Sprite>("marks").children();
    const auto cross = std::ranges::find(shown, "WrongAnswerUI", [](const auto& mark) { return mark->name; });
    return cross == shown.end() ? nullptr : cross->get();
}

}  // namespace kz
