/*
 * Opens and closes a word's hint bubble as the things offered for it come into and go out of view.
 * due takes a word and checks it at once, then watch repeats the check on each frame; when the
 * word changes or play stops, watch calls end, which closes the bubble and forgets the word.
 */
#include "app/activities/mechanics/HintInView.h"

#include <algorithm>
#include <utility>

#include "app/activities/ActivityBar.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/Stage.h"

namespace kz {
namespace {

Rect screen() {
    const Size size = Runtime::current().stage().size();
    return {0, 0, 1.0 * size.width, 1.0 * size.height};
}

}  // namespace

HintInView::HintInView(ActivityView& view, Offered offered, std::function<Ref<DisplayObject>()> bar)
    : view(view), offered(std::move(offered)), bar(std::move(bar)) {}

bool HintInView::whollyInView(const std::vector<const DisplayObject*>& things) const {
    const Rect all = screen();
    std::vector<Rect> covered;
    // Without an ActivityBar to ask, `covered` stays empty and only the screen's edges count.
    if (const auto* shownBar = dynamic_cast<const ActivityBar*>(bar().get())) covered = shownBar->covered();
    return std::ranges::any_of(things, [&](const DisplayObject* thing) {
        const Rect seen = thing->stageBounds();
        return thing->alpha >= 1 && !seen.isEmpty() && seen.x >= all.x && seen.y >= all.y &&
               seen.right() <= all.right() && seen.bottom() <= all.bottom() &&
               std::ranges::none_of(covered, [&](const Rect& part) { return part.intersects(seen); });
    });
}

bool HintInView::onScreen(const std::vector<const DisplayObject*>& things) {
    const Rect all = screen();
    return std::ranges::any_of(
        things, [&](const DisplayObject* thing) { return thing->alpha > 0 && thing->stageBounds().intersects(all); });
}

void HintInView::due(const std::string& asked) {
    end();
    item = asked;
    watch();
    // The check just made may already have ended this word, leaving `item` empty and nothing to
    // watch.
    if (!item.empty()) Runtime::current().enterFrame.add(this, [this] { watch(); });
}

void HintInView::end() {
    cancelAll();
    if (std::exchange(shown, false)) view.disposeKivoBubble();
    item.clear();
    saidBefore = false;
}

void HintInView::watch() {
    if (item.empty()) return;
    // Another word asked, or play over: the hint of this one goes.
    if (item != view.target() || !view.isPlaying()) return end();
    if (view.paused) return;
    const std::vector<const DisplayObject*> things = offered(item);
    // Opening is stricter than staying open: on a screen 1000 wide, a thing spanning 950 to 1050
    // keeps an open hint but can't open one.
    if (!shown && whollyInView(opening ? opening(item) : things)) {
        // The first time as any hint opens; once more later, said again, since the child saw it go.
        view.openKivoBubble(item, std::exchange(saidBefore, true));
        shown = true;
    } else if (shown && !onScreen(things)) {
        view.disposeKivoBubble();
        shown = false;
    }
}

}  // namespace kz
