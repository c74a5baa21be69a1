/*
 * Listens for one event of a character's clip and, each time it fires, creates the view's lip-sync
 * mouth if there is none, or else repositions and shows the existing one.
 */
#include "app/activities/mechanics/EventMouth.h"

#include "app/model/constants/Constants.h"
#include "app/utils/ResolutionTools.h"

namespace kz {

EventMouth::EventMouth(ActivityView& view, MovieClip& character, const EventMouthRules& rules)
    : view(view), rules(rules) {
    character.on(rules.event).add(&view, [this] { place(); });
}

void EventMouth::place() {
    if (!view.mouthForLipSync) {
        // The rules' alpha is applied here alone, on creation.
        view.addMouthForLipSync(rules.at, rules.scale, rules.type).alpha = rules.alpha;
        return;
    }
    MovieClip& mouth = *view.mouthForLipSync->clip;
    mouth.x = ResolutionTools::posX(rules.at.x + Constants::IPHONEX_FORMAT_GAP);
    mouth.y = ResolutionTools::posY(rules.at.y);
    view.showMouth();
}

}  // namespace kz
