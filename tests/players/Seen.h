#pragma once

#include <string>

#include "app/activities/ActivityView.h"

namespace kz {

// What a child knows of a listening game without its rules: the word it says, and the word of the theme that each
// thing shows. A player that judged by the game's own rule would be rewarded by a wrong rule.

// The word the game has said and still waits for; empty while it asks none.
std::string heard(const ActivityView& view);

// The theme's word that a thing shows, from the content: the label of its clip's frame, or the clip itself. Empty for a
// decoy or anything else that shows no word.
std::string shownBy(const DisplayObject& thing);

// Whether catching or meeting the thing is a good answer: at level 1 any word of the theme, later the word heard.
bool answers(const ActivityView& view, const DisplayObject& thing);

}  // namespace kz
