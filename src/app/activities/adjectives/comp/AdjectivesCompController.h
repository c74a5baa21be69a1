#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/LineTool.h"
#include "app/activities/mechanics/Stream.h"

namespace kz {

// A fish every second at level 1, three in four of them no fish at all but an old boot or a tin can that drifts by,
// never to be caught; every two seconds at levels 2 and 3, all fish showing words. A caught target brings the next
// one at once: it is in Julia's boat by then.
inline constexpr StreamRules adjectivesStream{
    .firstLevelInterval = 1s,
    .interval = 2s,
    .firstAfter = 200ms,
    .decoy = "junk",
    .decoyKinds = 2,
    .decoysIn = 3,
    .decoysOf = 4,
    .targetAmong = 1,
    .retry = 2s,
    .nextTargetFrom = 2,
    .nextTargetAfter = 0s,
    // The fish asked for that has swum off comes straight back, so that it is in the pond while it is asked.
    .targetBackAtOnce = true,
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

// The y of the lanes, top first, close together so that the fish swim at many depths rather than in rows: a fish of
// the top one, with what it shows, swims below the surface and the bottom of the boat's hull (at 308), and one of the
// bottom one stays above the bottom of the screen. Fish of lanes near each other are too tall to pass each other, so
// they keep apart as fish of one lane do.
inline constexpr int adjectivesLanes[] = {408, 458, 516, 566, 618, 664};
// The water that a fish and what it shows keep inside, from under the hull to above the sand's foot, in design units:
// a lane where a large fish would cross either is not one for it.
inline constexpr int adjectivesWaterTop = 312, adjectivesWaterBottom = 748;
// Design units a second, at levels 2 and 3; level 1 is twice as fast, and the slow and fast fish have their own pace.
inline constexpr double fishSpeed = 100;

// The stream of fish, with more of them during the countdown at levels 2 and 3 where the pond is wider, so that it is
// as full when play starts at every width.
class AdjectivesCompModel : public ThemeStreamModel<adjectivesStream> {
public:
    void init() override;

    // How many fish more than the stream's own the pond holds when play starts.
    std::function<int()> moreAtStart;
    // A fish with a word comes now, for the child to catch next.
    void bringWordFish();

private:
    void sendMore(int sent);
};

// Fish that show an adjective swim across the pond from left to right. The child takes Julia's hook down over one
// and lets go to catch it: at level 1 any fish, which then says its word, and at levels 2 and 3 the one named.
class AdjectivesCompView : public ActivityView, public LineToolGame {
public:
    AdjectivesCompView();

    void addNewFish(const std::string& name);
    [[nodiscard]] const LineTool& lineTool() const override { return *hook; }
    // The lanes free for the next fish: the slow fish keeps its own to itself while it swims.
    [[nodiscard]] const std::vector<int>& freeLanes() const { return posY; }
    // The fish that may be asked for: whole in sight, swimming, and not about to leave.
    [[nodiscard]] std::vector<std::string> inReach() const;
    [[nodiscard]] bool inReach(const DisplayObject& fish) const;
    // How many fish more than the stream's own the pond holds when play starts, for its width.
    [[nodiscard]] int moreFishAtStart() const;
    // Whether the fish is still darting in from the left edge, behind the others, to where it starts swimming.
    [[nodiscard]] bool dartingIn(const DisplayObject& fish) const;

    // The fish of that name as a caught one lies in the boat, at its far end, clear of Julia.
    Ref<MovieClip> layInBoat(const std::string& name);

    // Asks for a fish with a word at once, where a catch leaves none near for the child to catch next.
    std::function<void()> wantsWordFish;
    // The fish in the water or on the hook; each leaves once, caught or not.
    StreamStage water;

private:
    void onCountdownFinished() override;
    // Across the pond and out of it at the right edge.
    void swim(const Ref<MovieClip>& fish);
    void finish() override {
        hook->judging = false;
        held.clear();
    }
    void caught(DisplayObject& thing, bool good);
    // The cross of a wrong fish swims along with it.
    void followWithCross(const DisplayObject& thing);
    // Where the fish go while a mark shows.
    [[nodiscard]] std::vector<Rect> keptClearOfMarks() const override;
    // The same, all the way: the way of the one caught, and the front of each other one, where what tells it mostly
    // shows.
    [[nodiscard]] std::vector<Rect> marksKeepOff() const;
    // Where on the stage the star of a catch bursts right beside it, clear of all of those, if anywhere.
    [[nodiscard]] std::optional<Point> starSpot(const Rect& body, const Rect& box) const;
    // Where on the stage the cross for that wrong fish goes, right beside its tail, off all it draws and clear of
    // every face.
    [[nodiscard]] Point crossSpot(const DisplayObject& fish, const std::vector<Rect>& drawn) const;
    // What a fish draws as it swims, on the stage, as a box for each band of its height: its body with what it wears,
    // holds or thinks of, which reach beyond the zone that the hook takes it by.
    [[nodiscard]] std::vector<Rect> drawnBands(const DisplayObject& fish) const;
    // That many design units on the stage.
    [[nodiscard]] double stageLength(double units) const;
    void land(const Ref<DisplayObject>& caughtFish);
    // The fish caught lies in the boat for a moment, once the hook has lowered it there.
    void restInBoat(const DisplayObject& caughtFish);
    // Where the fish's mouth is, in its own space.
    [[nodiscard]] Point mouthOf(const MovieClip& fish) const;
    // The star of a catch goes along beside it while it is reeled in.
    void followWithStar();
    // The fish swimming above a caught one dart out of its way up.
    void clearWayUp(const Rect& lifted);
    // Where a fish of that half width shows and where it goes, in the water's space: whole on the screen.
    [[nodiscard]] std::pair<double, double> swimSpan(double halfWidth) const;
    // Where it swims in from and out to, at full colour: just off the screen's left and right edges.
    [[nodiscard]] std::pair<double, double> swimWay(double halfWidth) const;
    void leave(const Ref<DisplayObject>& gone, bool caught);
    void giveBackLane(const DisplayObject& gone);
    // A fish that would swim from that x in the lane at that y, in the water's space.
    struct Swim {
        std::string name;
        double x;
        double y;
        Size size;
        // How long until it sets off from there, as one darting in first does.
        Seconds setsOffIn{};
    };
    // Shows the fish in a lane where it keeps its distance from the others; false where there is none.
    bool showFish(const std::string& name);
    // Whether a fish that shows a word is in reach and stays so for at least that long yet, or darts in to where it
    // is: one that swims in at the left edge, or leaves, is not near.
    [[nodiscard]] bool wordFishNear(Seconds forAtLeast = 0s) const;
    // Makes a way in at the left edge for the one asked for where the pond is full; whether it could.
    bool makeWayFor(const std::string& name, Size size);
    // The fish darts back out of the pond at the left edge, behind the others.
    void dartOut(const Ref<DisplayObject>& fish);
    // The fish that wait for room, in the order that they came.
    void showHeld();
    // The lane of a fish that shows at that x, if any keeps it apart from the others; that of the fish before only
    // where no other is clear, and not at all without `sameLaneToo`.
    [[nodiscard]] std::optional<std::size_t> drawLane(double from, Size size, const std::string& name,
                                                      bool sameLaneToo = true);
    // Whether that fish and the other stay a gap apart, or in lanes that never meet, until one of them has gone.
    [[nodiscard]] bool keepsApart(const Swim& swim, const DisplayObject& other) const;
    [[nodiscard]] bool keepsApart(const Swim& swim, const DisplayObject& other, double otherX,
                                  Seconds otherSetsOffIn) const;
    // How long until a fish darting in, or darting out of a caught one's way, sets off swimming; none for one that
    // swims, or for all while they wait for play to start.
    [[nodiscard]] Seconds setsOffIn(const DisplayObject& fish) const;
    // How long a fish of that half width that comes now takes to dart in to that x, where it sets off.
    [[nodiscard]] Seconds dartInTime(double to, double halfWidth) const;
    // App units a second.
    [[nodiscard]] double pace(const std::string& name) const;
    // The scene names the fish that swims slowly, in a lane of its own, and the one that swims fast.
    [[nodiscard]] bool isSlow(const std::string& name) const;
    [[nodiscard]] bool isFast(const std::string& name) const;
    [[nodiscard]] Seconds swimTime(const std::string& name, double distance) const;

    MovieClip& jennifer;
    MovieClip& fishContainer;
    const Ref<Shape> line;
    std::optional<LineTool> hook;
    std::vector<int> posY;
    std::size_t lastPosY = 0;
    // The lane that the slow fish has taken, while it is in the water.
    std::optional<int> slowLane;
    // The fish on its way to the boat on the hook, if any: reeled in under the water, lifted out of it and put into
    // the boat.
    Ref<DisplayObject> landing;
    // What the star of a catch keeps off, on the stage: the way the fish goes from where it was caught, reeled in level
    // and then lifted up out of the water; and the same beside the star where it goes along with the fish.
    std::vector<Rect> wayUp, wayAlong;
    // Whether the star goes along beside the catch while it is reeled in, where it finds no room to stay.
    bool starFollows = false;
    // How far, on the stage, and how long the catch is lifted and reeled in under the water before it is lifted out.
    Point reeledBy;
    Seconds reelingTime{};
    // How long of that it is first lifted straight up.
    Seconds risingTime{};
    // The fish that have come during the countdown, waiting for play to start.
    std::vector<Ref<MovieClip>> waiting;
    // The fish still darting in from the left edge to where they start swimming.
    std::map<const DisplayObject*, double> enteringTo;
    // When those darting in, or out of a caught one's way, set off swimming.
    std::map<const DisplayObject*, Seconds> settingOffAt;
    // The fish swimming off at the right edge, no longer to be caught.
    std::set<const DisplayObject*> leaving;
    // Those darting back out of the pond, behind the others, to make way for the one asked for.
    std::set<const DisplayObject*> dartingOut;
    std::vector<std::string> held;
    bool retrying = false;
    // How many fish have come during the countdown, each to its own place over the pond.
    std::size_t entered = 0;
    // Where each fish that darts out of a caught one's way is going.
    std::map<const DisplayObject*, double> dartingTo;
    // What each fish draws as it swims, band by band, in its own space, measured once it comes.
    std::map<std::string, std::vector<Rect>> drawnOf;
};

class AdjectivesCompController : public GameController<AdjectivesCompView, AdjectivesCompModel> {
public:
    AdjectivesCompController();

private:
    void startDisplayingItems() override;
};

}  // namespace kz
