#pragma once

#include <array>
#include <map>

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/LineTool.h"
#include "app/activities/mechanics/PlacedWords.h"

namespace kz {

// Level 1: the four places of the garden show an insect after these times, keep it a while, then stay empty a while;
// the last insect on show stays until another has come.
inline constexpr Span insectArrivals[] = {{500ms, 500ms}, {1500ms, 1500ms}, {6s, 6s}, {12s, 12s}};
inline constexpr SpotsRules insectSpots{
    .firstArrivals = insectArrivals,
    .stay = {1200ms, 6200ms},
    .away = {4s, 9s},
    .refillAfter = 1s,
    .keepOneFor = 1s,
};

// Amanda holds the net by its line; at rest it hangs from her hand.
inline constexpr LineToolRules insectsNet{
    .anchor = {405, 556},
    .home = {406, 560},
    .lineWidth = 4,
    .lineColor = 0x331000,
};

// The insects of the garden's four places, each place showing one at a time, and the one asked for among those shown.
class InsectsCompModel : public ActivityModel {
public:
    InsectsCompModel() : places(*this, insectSpots, level) {}

    // Level 1 starts the places' timers; levels 2 and 3 fill the four places at once.
    void start() { places.start(); }
    // Among the insects shown. At level 1 nothing is said, and with no insect shown nothing is asked.
    void setNewItem() override;
    // The insect was caught: its place shows another a moment later at levels 2 and 3, after a while at level 1.
    void removeInsect(const std::string& insect) { places.found(insect); }

    [[nodiscard]] const std::vector<std::string>& insectsOnStage() const { return places.onStage(); }

    // The insects of each place come from the scene.
    PlacedWords places;
};

// The child takes the net on its line over an insect and lets go to catch it. After each catch Amanda reacts, and the
// net is back in her hand only when she is done.
class InsectsCompView : public ActivityView, public LineToolGame {
public:
    InsectsCompView();

    void showInsect(const std::string& key);
    void hideInsect(const std::string& key);
    // The insects that the scene has in each place.
    [[nodiscard]] std::vector<std::vector<std::string>> insectsByPlace() const;
    [[nodiscard]] const LineTool& lineTool() const override { return *net; }

    Signal<std::string> removeInsect;

private:
    void onCountdownFinished() override;
    void finish() override;
    void caught(DisplayObject& thing, bool good);
    void react(const char* label, const char* sound);
    void backInHand();
    // The net that she holds in her hand while she reacts.
    void showHeldNet(bool shown);
    [[nodiscard]] MovieClip& insect(const std::string& key) const;
    // From 0.
    [[nodiscard]] MovieClip& place(std::size_t index) const;

    MovieClip& character;
    const Ref<Shape> line;
    std::optional<LineTool> net;
    // What waits for an insect to have gone, by insect.
    std::map<std::string, Owner> leaving;
    // Level 1: the word of the insect caught, said once Amanda's face is free.
    std::string wordToSay;
};

class InsectsCompController : public GameController<InsectsCompView, InsectsCompModel> {
public:
    InsectsCompController();

private:
    void startDisplayingItems() override;
};

}  // namespace kz
