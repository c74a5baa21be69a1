#include <algorithm>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/LineTool.h"
#include "app/model/constants/Constants.h"
#include "catalogue/Catalogue.h"
#include "players/Players.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/BitmapData.h"
#include "support/AppTest.h"

namespace kz {
namespace {

// A listening game on a screen of one shape, at the level that this shape is played at.
struct Reach {
    std::string theme;
    Size screen;
    int level;
};

std::vector<Reach> everyReach() {
    constexpr std::pair<Size, int> shapes[] = {{{1024, 768}, 2}, {{1334, 750}, 1}, {{2436, 1125}, 3}};
    std::vector<Reach> reaches;
    for (const Catalogue::Topic& theme : Catalogue::themes(Language::english)) {
        if (!Catalogue::isFinished(theme.key)) continue;
        for (const auto& [screen, level] : shapes) reaches.push_back({theme.key, screen, level});
    }
    return reaches;
}

void PrintTo(const Reach& reach, std::ostream* out) {
    *out << reach.theme << '_' << reach.screen.width << 'x' << reach.screen.height;
}

// The box of what a thing draws, on the stage and beyond its edges. A zone draws nothing: its box is that of the thing
// it belongs to, or its own where it belongs to the scene as a whole.
Rect drawnBox(const Ref<DisplayObject>& thing, const DisplayObject& scene) {
    for (Ref<DisplayObject> drawn = thing; drawn && drawn.get() != &scene; drawn = drawn->parent()) {
        const Rect bounds = drawn->stageBounds();
        if (bounds.isEmpty()) continue;
        BitmapData drawing(static_cast<int>(bounds.width) + 1, static_cast<int>(bounds.height) + 1);
        drawing.draw(drawn, drawn->stageMatrix().then(Matrix::translation({-bounds.x, -bounds.y})));
        if (const Rect box = drawing.opaqueBounds(); !box.isEmpty())
            return {box.x + bounds.x, box.y + bounds.y, box.width, box.height};
    }
    return thing->stageBounds();
}

// Its place in the scene: the zones of a map's countries share a name.
std::string place(const DisplayObject& thing) {
    const std::string path = thing.path();
    const std::string scene = "activityView.";
    const std::size_t found = path.find(scene);
    return found == std::string::npos ? path : path.substr(found + scene.size());
}

double side(const Rect& box) {
    return std::max(box.width, box.height);
}

std::string said(const Rect& box) {
    std::ostringstream text;
    text << box.width << "x" << box.height << " at " << box.x << "," << box.y;
    return text.str();
}

class ReachTest : public AppTest, public testing::WithParamInterface<Reach> {};

// What the child touches, and what it carries things to, is large enough for a small finger (80 px on a screen of
// 1334x750, and as much of the scene on any other), on the screen, and clear of the bar at the top.
TEST_P(ReachTest, ThingsToTouchAreLargeOnScreenAndClearOfTheBar) {
    const Reach& reach = GetParam();
    launch({.machine = {.edition = "english", .size = reach.screen}});
    startGame(*app, reach.theme, "comp", reach.level);
    ActivityView& view = *runningGame()->aview;
    // The scene is drawn at a scale that follows the screen's height; 1334x750 shows it at 0.49.
    const double smallest = 80 * Constants::MAIN_VIEW_SCALE_FACTOR / 0.49;
    const Rect screen{0, 0, 1.0 * stage().size().width, 1.0 * stage().size().height};
    std::vector<Rect> bar;
    for (const char* part : {"btnQuit", "btnKivoBook", "timeScoreInterface"}) {
        if (DisplayObject* shown = Driver::find(part)) bar.push_back(shown->stageBounds());
    }
    ASSERT_EQ(bar.size(), 3U);

    // Of each thing: its largest drawing, whether it was once seen all but whole, and for how long it was watched.
    // Things grow as they come and slide in from beyond the edges, and a finger may reach for them meanwhile: each one
    // reached for is watched from then on, and one taken away at once is not held to being seen whole.
    struct Seen {
        Ref<DisplayObject> last;
        Rect largest;
        bool whole = false;
        Seconds first{};
        Seconds latest{};
    };
    std::map<std::string, Seen> things;
    const auto measure = [&](Seen& seen) {
        const Rect box = drawnBox(seen.last, *view.ui);
        if (side(box) > side(seen.largest)) seen.largest = box;
        const Rect shown = box.intersected(screen);
        seen.whole = seen.whole || shown.width * shown.height >= 0.75 * box.width * box.height;
        seen.latest = now();
        return box;
    };
    std::map<std::string, std::string> underTheBar;
    // The parts of the game's tool as it is drawn when play starts.
    std::map<const DisplayObject*, std::set<const DisplayObject*>> ownParts;
    const auto* lineGame = dynamic_cast<const LineToolGame*>(&view);
    if (lineGame != nullptr) {
        if (const auto* tool = dynamic_cast<const Sprite*>(lineGame->lineTool().tool.get())) {
            for (const auto& part : tool->children()) ownParts[tool].insert(part.get());
        }
    }
    app->sought = [&](const Ref<DisplayObject>& thing) {
        // A player that aimed at a thing which has gone meanwhile reaches for nothing that a child could see.
        if (!view.activityView->contains(thing) || !thing->isShown()) return;
        // So has one that a line tool no longer offers, an insect that flies off and shrinks as it goes.
        if (lineGame != nullptr && thing != lineGame->lineTool().tool &&
            std::ranges::find(lineGame->lineTool().catchable(), thing) == lineGame->lineTool().catchable().end())
            return;
        const auto [found, fresh] = things.try_emplace(place(*thing));
        Seen& seen = found->second;
        if (fresh) seen.first = now();
        seen.last = thing;
        Rect box = measure(seen);
        // What a tool carries away, a catch riding a hook, is not what the child takes hold of.
        if (const auto* parts = dynamic_cast<const Sprite*>(thing.get()); parts && ownParts.contains(thing.get())) {
            std::vector<DisplayObject*> carried;
            for (const auto& part : parts->children()) {
                if (!ownParts[thing.get()].contains(part.get()) && part->visible) carried.push_back(part.get());
            }
            for (DisplayObject* part : carried) part->visible = false;
            box = drawnBox(thing, *view.ui);
            for (DisplayObject* part : carried) part->visible = true;
        }
        const Rect middle{box.center().x - box.width / 4, box.center().y - box.height / 4, box.width / 2,
                          box.height / 2};
        if (std::ranges::any_of(bar, [&](const Rect& part) { return part.intersects(middle); }))
            underTheBar.try_emplace(place(*thing), said(box));
    };
    Owner watching;
    int frames = 0;
    Runtime::current().enterFrame.add(&watching, [&] {
        if (++frames % 6 != 0) return;
        for (auto& [name, seen] : things) {
            if (seen.last->isOnStage() && seen.last->isShown()) measure(seen);
        }
    });
    play(*app, Skill::perfect, 30s);
    if (things.empty()) GTEST_SKIP() << "played by gestures on the scene, not by reaching for things";
    for (const auto& [name, seen] : things) {
        std::cout << name << ": " << said(seen.largest) << '\n';
        EXPECT_GE(side(seen.largest), smallest) << name << " is " << said(seen.largest);
        EXPECT_TRUE(seen.whole || seen.latest - seen.first < 1s)
            << name << " is never seen whole on the screen: " << said(seen.largest);
    }
    for (const auto& [name, box] : underTheBar) ADD_FAILURE() << name << " under the bar: " << box;
}

INSTANTIATE_TEST_SUITE_P(Every, ReachTest, testing::ValuesIn(everyReach()), testing::PrintToStringParamName());

}  // namespace
}  // namespace kz
