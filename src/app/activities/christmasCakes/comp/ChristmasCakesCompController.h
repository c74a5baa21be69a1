#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/DropView.h"
#include "app/activities/mechanics/Spots.h"
#include "runtime/core/DrawPool.h"

namespace kz {

// Level 1: the goblins come at set times, the first two during the countdown; each stays 1.2 to 6.2 s and comes back
// 4 to 9 s after it has gone. One in three brings holly. Levels 2 and 3: all five stay, and a goblin whose ingredient
// went into the bowl comes back half a second later with another.
inline constexpr Span goblinArrivals[] = {{500ms, 500ms}, {1500ms, 1500ms}, {6s, 6s}, {12s, 12s}, {16s, 16s}};
inline constexpr SpotsRules goblinSpots{
    .firstArrivals = goblinArrivals,
    .stay = {1200ms, 6200ms},
    .away = {4s, 9s},
    .decoysIn = 1,
    .decoysOf = 3,
    .refillAfter = 500ms,
};

// What the goblins hold: the theme's ingredients, drawn without repeat, and holly for a decoy. From level 2 the
// ingredient asked for is one of those held.
class ChristmasCakesCompModel : public ActivityModel {
public:
    static constexpr const char* holly = "holly";

    ChristmasCakesCompModel();

    // Level 1 starts the goblins' timers; levels 2 and 3 fill the five at once.
    void start() { goblins.start(); }
    // One of the ingredients held; nothing at level 1.
    void setNewItem() override;

    // The child holds what that goblin brought: it stays until let go, and then its whole time again (level 1).
    void held(int goblin) { goblins.keep(goblin); }
    void putBack(int goblin) { goblins.stayAnew(goblin); }
    // Its ingredient went into the bowl: the goblin goes, and another comes in its time.
    void removeItem(int goblin);

    // What each goblin holds, or empty.
    [[nodiscard]] const std::string& heldBy(int goblin) const { return held_.at(static_cast<std::size_t>(goblin)); }

    Signal<std::string, int> newItemToAdd;
    Signal<int> hideGoblin;

    Spots goblins;

private:
    void fill(int goblin, bool decoy);

    DrawPool<> itemsLeft;
    std::vector<std::string> held_;
};

// The child carries an ingredient from a goblin to Connie, who opens her arms while it is over her, and stirs it in.
class ChristmasCakesCompView : public DropView {
public:
    ChristmasCakesCompView();

    // Goblins count from 0 here; the scene names them goblin1 to goblin5.
    void addItem(const std::string& item, int goblin);
    void hideGoblin(int goblin);
    [[nodiscard]] bool fits(const DisplayObject& thing, const DisplayObject& zone) const override;

    Signal<int> held, putBack, removedItem;

private:
    [[nodiscard]] MovieClip& goblin(int index) const;
    [[nodiscard]] MovieClip& itemOf(const DisplayObject& goblin) const;
    [[nodiscard]] static int indexOf(const DisplayObject& goblin);
    [[nodiscard]] static std::string shown(const MovieClip& goblin);

    Ref<DisplayObject> standIn(DisplayObject& goblin) override;
    void showPressed(DisplayObject& goblin, bool shown) override;
    void pickedUp(DisplayObject& goblin) override;
    void letGo() override;
    void hoverChanged(DisplayObject& zone, bool hovered) override;
    void droppedRight(DisplayObject& goblin, DisplayObject& zone) override;
    void droppedWrong(DisplayObject& goblin, DisplayObject& zone) override;
    void finish() override;

    MovieClip& cook;
    std::optional<int> carried;
};

class ChristmasCakesCompController : public GameController<ChristmasCakesCompView, ChristmasCakesCompModel> {
public:
    ChristmasCakesCompController();

private:
    void startDisplayingItems() override;
};

}  // namespace kz
