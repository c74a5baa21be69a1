#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/activities/ActivityView.h"

namespace kz {

// The hint of a scene where the things on offer come and go: it shows the thing asked only while the child can see
// one. It opens once a thing asked lies wholly on the screen, clear of the bar, closes when the last one seen leaves
// the screen or is caught, and opens again, said again, when one is wholly in view once more, as long as the word is
// still asked. Paused, it waits on; the end of play drops it.
class HintInView : public Owner {
public:
    // What the scene offers now that the child may still take, and so may show, for the hint of `name`.
    using Offered = std::function<std::vector<const DisplayObject*>(const std::string& name)>;

    // `bar` gives the view's bar, once shown.
    HintInView(ActivityView& view, Offered offered, std::function<Ref<DisplayObject>()> bar);

    void due(const std::string& item);
    void end();

    // Of what is offered, what may open it, where that is less: a thing that the child can no longer reach in time is
    // no hint to open, though one open stays while it is on its way. By default, all that is offered.
    Offered opening;

private:
    // Whether one of these lies wholly on the screen, faded in and clear of the bar: a thing the hint may show.
    [[nodiscard]] bool whollyInView(const std::vector<const DisplayObject*>& things) const;
    // Whether one of these is still to be seen on the screen, if only in part.
    [[nodiscard]] static bool onScreen(const std::vector<const DisplayObject*>& things);
    void watch();

    ActivityView& view;
    Offered offered;
    std::function<Ref<DisplayObject>()> bar;
    std::string item;
    bool shown = false;
    bool saidBefore = false;
};

}  // namespace kz
