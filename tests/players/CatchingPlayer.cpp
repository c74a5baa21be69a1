#include "players/CatchingPlayer.h"

#include <algorithm>
#include <optional>

#include "players/Seen.h"

namespace kz {
namespace {

// How far above the catcher a careful child keeps clear of a thing not to be caught, in heights of that thing: from
// there it lands in about the time that the catcher takes to cross two lanes, and to get out of its way.
constexpr double keptClear = 2.5;
// How far above the catcher a thing must still be for the catcher to pass under it on its way elsewhere.
constexpr double passedUnder = 1.5;
// How far above the catcher a thing is about to land on it: before the finger has reached the character to take it out
// of the way.
constexpr double landingOn = 1.5;
// How far above the catcher a thing may be that lands on it within a second, the time for which a catcher let go
// still catches.
constexpr double landingSoon = 4;
// How far past the edge of a danger the catcher is taken when it must get out of the way, so that it is out in a few
// frames rather than creeping up to the edge while the thing lands.
constexpr double escapeMargin = 24;
// The middle of the catcher never reaches the outer parts of the stage: it stops at the edge of the scene, beside the
// outer lanes. A way out there is no way out.
constexpr double reachFromEdge = 0.2;

// Where the finger holds the character, across from the middle of the catcher. The finger stays on the character: one
// that ran on past where the character stops at the edge of the scene would have all that way to come back before the
// character moved again.
double grip = 0;

// Where the middle of the catcher would meet a thing not to be caught, and how far above the catcher that thing is, in
// its own heights: below zero once it is level with the catcher.
struct Danger {
    double from = 0;
    double to = 0;
    double above = 0;

    [[nodiscard]] bool holds(double x) const { return x > from && x < to; }
    [[nodiscard]] bool crosses(double a, double b) const { return std::max(a, b) > from && std::min(a, b) < to; }
};

bool near(const Danger& danger) {
    return danger.above < keptClear;
}

std::vector<Danger> dangersTo(const CatchingView& view, const Rect& catcher, bool right) {
    std::vector<Danger> dangers;
    const double reach = catcher.width / 2 + 4;
    for (const auto& thing : view.falling) {
        const Rect box = thing->stageBounds();
        if (box.y > catcher.bottom() || answers(view, *thing) == right) continue;
        dangers.push_back({box.x - reach, box.right() + reach, (catcher.y - box.bottom()) / box.height});
    }
    return dangers;
}

// Where on the stage the middle of the catcher should be. Out of the way of what is about to land first, by the
// nearest place that is clear and can be reached without passing under anything landing; else under the lowest thing
// to take, as far as the catcher can go without meeting anything about to land.
double bestPlace(const CatchingView& view, bool right) {
    const Rect catcher = view.catcher().stageBounds();
    const double here = catcher.center().x;
    const std::vector<Danger> dangers = dangersTo(view, catcher, right);
    const auto clear = [&](double x) {
        return std::ranges::none_of(dangers, [&](const Danger& danger) { return near(danger) && danger.holds(x); });
    };

    if (!clear(here)) {
        const double width = stage().size().width;
        const auto reachable = [&](double x) { return x >= width * reachFromEdge && x <= width * (1 - reachFromEdge); };
        const auto open = [&](double x) {
            return std::ranges::none_of(dangers, [&](const Danger& danger) {
                return !danger.holds(here) && danger.above < passedUnder && danger.crosses(here, x);
            });
        };
        std::optional<double> best;
        for (const Danger& danger : dangers) {
            if (!near(danger)) continue;
            for (const double x : {danger.from - escapeMargin, danger.to + escapeMargin}) {
                if (!reachable(x) || !clear(x) || !open(x)) continue;
                if (!best || std::abs(x - here) < std::abs(*best - here)) best = x;
            }
        }
        // With no way out yet, the catcher waits for what blocks the way to land and pass.
        return best.value_or(here);
    }

    double goal = here;
    for (const auto& thing : view.falling) {
        const Rect box = thing->stageBounds();
        if (box.y <= catcher.bottom() && answers(view, *thing) == right) {
            goal = box.center().x;
            break;
        }
    }
    for (const Danger& danger : dangers) {
        if (!near(danger)) continue;
        if (danger.from >= here) goal = std::min(goal, danger.from);
        if (danger.to <= here) goal = std::max(goal, danger.to);
    }
    return goal;
}

}  // namespace

void playCatching(Driver& driver, CatchingView& view, bool right) {
    if (!view.character->isDragged()) {
        // The catcher catches from the moment that it is held: not while something not to be caught is on it, or
        // about to land on it.
        const Rect catcher = view.catcher().stageBounds();
        const auto landing = [&](const Danger& danger) {
            return danger.above < landingOn && danger.holds(catcher.center().x);
        };
        if (std::ranges::any_of(dangersTo(view, catcher, right), landing)) return;
        driver.grab(view.character);
        grip = stage().pointerPosition().x - view.catcher().stageBounds().center().x;
        return;
    }
    const double longestStep = stage().size().width / 30.0;
    const double here = view.catcher().stageBounds().center().x;
    const double step = std::clamp((bestPlace(view, right) - here) / 3, -longestStep, longestStep);
    driver.window().move({here + grip + step, stage().pointerPosition().y});
}

void letGoOfCatcher(Driver& driver, CatchingView& view, bool right) {
    for (const Seconds end = now() + 2s; now() < end && view.isPlaying() && view.character->isDragged();) {
        const Rect catcher = view.catcher().stageBounds();
        const auto landing = [&](const Danger& danger) {
            return danger.above < landingSoon && danger.holds(catcher.center().x);
        };
        if (std::ranges::none_of(dangersTo(view, catcher, right), landing)) break;
        playCatching(driver, view, right);
        driver.wait(0s);
    }
    if (stage().isPointerDown()) driver.release();
}

}  // namespace kz
