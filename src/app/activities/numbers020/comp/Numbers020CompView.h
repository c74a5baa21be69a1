#pragma once

#include "app/activities/ActivityView.h"
#include "runtime/display/Shape.h"

namespace kz {

// A sea map with seven numbered chests. The child draws a route from the ship to the one that holds gold.
class Numbers020CompView : public ActivityView {
public:
    struct Chest {
        Ref<MovieClip> clip;
        std::string key;
        // Where the ship stops for it.
        Point stop;
        // Level 1 shows which chests hold gold; later, the one asked for does.
        bool shownGold = true;
        bool open = false;
    };

    Numbers020CompView();

    void updateChests(const std::vector<std::string>& keys);
    void pause() override;

    [[nodiscard]] const std::vector<Chest>& chestSet() const { return chests; }
    [[nodiscard]] bool holdsGold(const Chest& chest) const {
        return level == 1 ? chest.shownGold : chest.key == target();
    }
    [[nodiscard]] bool takesRoute() const { return shipIsFree && (level == 1 || !target().empty()); }

    Signal<> allGoodChestsDiscovered;
    const Ref<Shape> line;
    const Ref<MovieClip> ship;

private:
    void finish() override { dropRoute(); }
    void onCountdownFinished() override;
    // The ship comes back for a new set: at once when play begins with it, else fading in.
    void closeChests(bool atOnce);
    void launchShip(bool atOnce);
    void beginRoute();
    void hover(Chest* chest);
    void endRoute();
    void dropRoute();
    void sailTo(Chest& chest);
    void sinkBefore(Chest& chest);
    void refloat();
    void openChest(Chest& chest, bool gold);
    void eraseMap();

    std::vector<Chest> chests;
    Chest* hovered = nullptr;
    // While the ship sinks: the chest that it was sent to, and where it came from.
    std::optional<std::pair<Chest*, Point>> sunk;
    bool shipIsFree = false;
    Owner route;
};

}  // namespace kz
