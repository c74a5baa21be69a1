#pragma once

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/DropView.h"

namespace kz {

// Lays out breakfasts of three foods, every breakfast once before any comes again, and names each of its foods once,
// in any order.
class BreakfastCompModel : public ActivityModel {
public:
    using Menu = std::vector<std::string>;

    // The breakfasts, as the slate shows them. Called before the first.
    void setMenus(std::vector<Menu> menus) { menuAvailable = std::move(menus); }
    // The next food, after laying out the next breakfast when the current one is used up.
    void getNewItem();

    // The breakfast and its place among them.
    Signal<Menu, int> newMenu;

private:
    std::vector<Menu> menuAvailable;
    std::vector<int> menuLeft;
    std::vector<std::string> itemLeftInMenu;
};

// A kitchen where a breakfast is hidden among other foods. A tap opens a piece of furniture, which shuts the one open
// before; the coffee maker is always open. The child takes a food to Amy or to her table: at level 1 any food of the
// slate she holds, from level 2 the one named. After the third, the next breakfast is laid out in a fresh kitchen.
class BreakfastCompView : public DropView {
public:
    BreakfastCompView();

    // The breakfasts of the slate, in order.
    [[nodiscard]] std::vector<BreakfastCompModel::Menu> menus() const;
    void newMenu(const BreakfastCompModel::Menu& menu, int index);
    [[nodiscard]] bool fits(const DisplayObject& item, const DisplayObject& zone) const override;
    [[nodiscard]] Ref<DisplayObject> opener(const DisplayObject& item) const override;
    // The piece of furniture that is open now, if any but the coffee maker.
    [[nodiscard]] const MovieClip* openPiece() const { return currentlyOpenFurniture; }

    // The first shutting of the furniture, this long after the kitchen is built.
    static constexpr Seconds firstClosing = 6500ms;

    Signal<> newItemNeeded;

private:
    // A part of the kitchen: the foods that it keeps and the slots in which they stand.
    struct Zone {
        std::string name;
        MovieClip* furniture;
        std::vector<MovieClip*> slots;
        std::vector<std::string> items;
    };

    [[nodiscard]] Zone& zone(std::string_view name);
    void closeAll();
    void close(MovieClip& piece);
    void open(MovieClip& piece);
    [[nodiscard]] MovieClip& tapZone(const MovieClip& piece) const;
    void clearKitchen();
    void fillKitchen();
    void place(const std::string& key, MovieClip& slot);
    void placeAtRandom(const std::string& key, Zone& where);
    [[nodiscard]] MovieClip* pieceHolding(const DisplayObject& item) const;

    Ref<DisplayObject> standIn(DisplayObject& item) override;
    void pickedUp(DisplayObject& item) override;
    void hoverChanged(DisplayObject& zone, bool hovered) override;
    void droppedRight(DisplayObject& item, DisplayObject& zone) override;
    void droppedWrong(DisplayObject& item, DisplayObject& zone) override;
    void droppedOutside(DisplayObject& item) override;

    MovieClip& character;
    MovieClip& board;
    std::vector<Zone> kitchenZones;
    std::vector<MovieClip*> furniture;
    MovieClip* currentlyOpenFurniture = nullptr;
    BreakfastCompModel::Menu menu;
    bool laidOut = false;
    int numItemValidated = 0;
    Owner furnitureTaps;
};

class BreakfastCompController : public GameController<BreakfastCompView, BreakfastCompModel> {
    void startDisplayingItems() override;
};

}  // namespace kz
