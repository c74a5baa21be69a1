#pragma once

#include "app/activities/ActivityView.h"

namespace kz {

// Where a character's art wants its lip-sync mouth, and which of its events says that the face is free again.
struct EventMouthRules {
    const char* event = "complete";
    // In design units of the decor.
    Point at;
    double scale = 1;
    MouthType type = MouthType::classic;
    double alpha = 1;
};

// The mouth of a character whose own animations cover its face: there is none until the character first sends its
// event, and each later one puts that same mouth back in place and shows it. Until then hiding or showing it does
// nothing; after the end of play no event places it.
class EventMouth {
public:
    EventMouth(ActivityView& view, MovieClip& character, const EventMouthRules& rules);

private:
    void place();

    ActivityView& view;
    EventMouthRules rules;
};

}  // namespace kz
