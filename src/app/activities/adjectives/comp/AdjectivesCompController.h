#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/LineTool.h"
#include "app/activities/mechanics/Stream.h"

namespace kz {

// A fish every second at level 1, three in four of them plain fish that show no word (the dead fish of the game's
// rules, drawn alive and calm); every two seconds at levels 2 and 3, all showing words. A caught target brings the next
// one at once: it is in Julia's boat by then.
inline constexpr StreamRules adjectivesStream{
    .firstLevelInterval = 1s,
    .interval = 2s,
    .firstAfter = 200ms,
    .decoy = "deadFish",
    .decoyKinds = 2,
    .decoysIn = 3,
    .decoysOf = 4,
    .targetAmong = 1,
    .retry = 2s,
    .nextTargetFrom = 2,
    .nextTargetAfter = 0s,
};

// Julia's hook hangs from the tip of her rod, just under the surface, and is reeled back there after each cast. Its
// line is tied to the top of its float.
inline constexpr LineToolRules adjectivesHook{
    .anchor = {571, 61},
    .home = {571, 300},
    .tie = {0, -78},
    .homeTime = 500ms,
    .lineWidth = 2,
    .lineColor = 0x000000,
    // Julia from the top of her head, and her boat down to the bottom of its hull.
    .keepOff = {610, 0, 340, 308},
};

// The y of the four lanes, top first: a fish of the top one, with what it shows, swims below the surface and the
// bottom of the boat's hull (at 308), and one of the bottom one stays above the bottom of the screen.
inline constexpr int adjectivesLanes[] = {414, 496, 578, 660};
// Design units a second, at levels 2 and 3; level 1 is twice as fast, and the slow and fast fish have their own pace.
inline constexpr double fishSpeed = 100;

using AdjectivesCompModel = ThemeStreamModel<adjectivesStream>;

// Fish that show an adjective swim across the pond from left to right. The child takes Julia's hook down over one
// and lets go to catch it: at level 1 any live fish, which then says its word, and at levels 2 and 3 the one named.
class AdjectivesCompView : public ActivityView, public LineToolGame {
public:
    AdjectivesCompView();

    void addNewFish(const std::string& name);
    [[nodiscard]] const LineTool& lineTool() const override { return *hook; }
    // The lanes free for the next fish: the slow fish keeps its own to itself while it swims.
    [[nodiscard]] const std::vector<int>& freeLanes() const { return posY; }
    // The fish that may be asked for: whole in sight, swimming, and not about to leave.
    [[nodiscard]] std::vector<std::string> inReach() const;

    // The fish in the water or on the hook; each leaves once, caught or not.
    StreamStage water;

private:
    void onCountdownFinished() override;
    // Across the pond to that x, then back into the murk.
    void swim(const Ref<MovieClip>& fish, double end);
    void finish() override {
        hook->judging = false;
        held.clear();
    }
    void caught(DisplayObject& thing, bool good);
    // The cross of a wrong fish swims along with it.
    void followWithCross(const DisplayObject& thing);
    // Where the fish go while a mark shows.
    [[nodiscard]] std::vector<Rect> keptClearOfMarks() const override;
    void land(const Ref<DisplayObject>& caughtFish);
    // The fish swimming above a caught one dart out of its way up.
    void clearWayUp(const Rect& lifted);
    // Where a fish of that half width shows and where it goes, in the water's space: whole on the screen.
    [[nodiscard]] std::pair<double, double> swimSpan(double halfWidth) const;
    void leave(const Ref<DisplayObject>& gone, bool caught);
    void giveBackLane(const DisplayObject& gone);
    // A fish that would swim from that x in the lane at that y, in the water's space.
    struct Swim {
        std::string name;
        double x;
        double y;
        Size size;
    };
    // Shows the fish in a lane where it keeps its distance from the others; false where there is none.
    bool showFish(const std::string& name);
    // The fish that wait for room, in the order that they came.
    void showHeld();
    // The lane of a fish that shows at that x, if any keeps it apart from the others.
    [[nodiscard]] std::optional<std::size_t> drawLane(double from, Size size, const std::string& name);
    // Whether that fish and the other stay a gap apart, or in lanes that never meet, until one of them has gone.
    [[nodiscard]] bool keepsApart(const Swim& swim, const DisplayObject& other) const;
    [[nodiscard]] bool keepsApart(const Swim& swim, const DisplayObject& other, double otherX) const;
    // App units a second.
    [[nodiscard]] double pace(const std::string& name) const;
    // The scene names the fish that swims slowly, in a lane of its own, and the one that swims fast.
    [[nodiscard]] bool isSlow(const std::string& name) const;
    [[nodiscard]] Seconds swimTime(const std::string& name, double distance) const;

    MovieClip& jennifer;
    MovieClip& fishContainer;
    const Ref<Shape> line;
    std::optional<LineTool> hook;
    std::vector<int> posY;
    std::size_t lastPosY = 0;
    // The lane that the slow fish has taken, while it is in the water.
    std::optional<int> slowLane;
    // The fish on its way to the boat, if any, and where it goes on the hook from where it was caught, on the stage:
    // reeled in under the water, lifted out of it and swung into the boat.
    Ref<DisplayObject> landing;
    std::vector<Rect> wayUp;
    // The fish that have come during the countdown, waiting for play to start, and the x where each will stop.
    std::vector<std::pair<Ref<MovieClip>, double>> waiting;
    std::vector<std::string> held;
    bool retrying = false;
    // Where each fish that darts out of a caught one's way is going.
    std::map<const DisplayObject*, double> dartingTo;
};

class AdjectivesCompController : public GameController<AdjectivesCompView, AdjectivesCompModel> {
public:
    AdjectivesCompController();

private:
    void startDisplayingItems() override;
};

}  // namespace kz
