/*
 * Fills a two-column list with tiles for food or potions and lets the child drag an item from its
 * tile to the pet. A press on the list either picks an item up or, on the food tab, scrolls the
 * list, and both use the same `drag`. An item dropped at the mouth is only announced through
 * `itemGiven`. No chilis are taken here, so `updateLocks` has to be called whenever `chiliCounter`
 * changes.
 */
#include "app/view/kivospace/KivoShop.h"

#include "app/model/kivospace/StoreConstants.h"
#include "app/sprites/Button.h"
#include "app/utils/ResolutionTools.h"
#include "app/view/kivospace/KivoArt.h"
#include "app/view/kivospace/KivoPet.h"
#include "app/view/kivospace/KivoSounds.h"
#include "runtime/display/Shape.h"

namespace kz {
namespace {

using namespace MyKivoConstants;
using namespace ResolutionTools;
using namespace StoreConstants;

constexpr std::size_t columns = 2;
// In design units.
constexpr int tileGap = 11;
// The see-through backdrop reaches this far beyond the tiles on both sides.
constexpr int listMargin = 42;
constexpr int listTop = 125;
// A list whose bottom is pushed above the first comes back to the second.
constexpr int highestListBottom = 600;
constexpr int listBottom = 725;

constexpr Seconds settleTime = 500ms;
constexpr double lockedAlpha = 0.6;

// One of the two children is visible at a time, so a tile whose item is being carried shows its
// empty place.
void showTaken(const MovieClip& tile, bool taken) {
    tile.child("empty").visible = taken;
    tile.child("itemToGive").visible = !taken;
}

}  // namespace

// `list` refers into `clip`, so `clip` must stay declared before it. One press listener on the
// list serves both tabs, because the list stays when its tiles are replaced.
KivoShop::KivoShop(const MyKivoData& data, KivoPet& pet, KivoSounds& sounds, Sprite& hand)
    : clip(KivoArt::create("MyKivoStoreUI")),
      data(data),
      pet(pet),
      sounds(sounds),
      hand(hand),
      list(clip->child("foodContainer")) {
    clip->name = "storeUI";
    list.on(Event::pointerDown).add(this, &KivoShop::onPress);
    MovieClip& tab = clip->child("storeTab");
    tab.touchChildren = false;
    tab.handCursor = true;
    tab.on(Event::click).add(this, [this] {
        isStoreTabOnFood = !isStoreTabOnFood;
        updateStoreTab();
    });
    updateStoreTab();
}

Button& KivoShop::button() const {
    return clip->get<Button>("btnStore");
}

void KivoShop::dispose() {
    drag.close();
    close();
}

// The tab shows the frame of the other kind, the one a click leads to. A settling tween is stopped
// first, or it would go on moving the list after it is put back at the top.
void KivoShop::updateStoreTab() {
    clip->child("storeTab").gotoAndStop(isStoreTabOnFood ? "potion" : "food");
    clip->child("bottomShadow").visible = isStoreTabOnFood;
    killTweens(list);
    list.removeChildren();
    list.y = posY(listTop);
    displayedStoreItem.clear();
    for (const std::string& item : isStoreTabOnFood ? FOOD_AVAILABLE : POTION_AVAILABLE) addTile(item);
    updateLocks();
    if (!isStoreTabOnFood) return;

    // The backdrop catches presses between the tiles, so that the list can be scrolled from there
    // too. It lies at index 0, behind the tiles, so that it does not take their presses, and the
    // tiles are measured before it is added.
    const Rect tiles = list.localBounds();
    const auto backdrop = make<Shape>();
    backdrop->beginFill(0, 0).drawRect({-1.0 * posX(listMargin), 0, tiles.width + 2 * posX(listMargin), tiles.height});
    list.addChildAt(backdrop, 0);
}

// The place follows from the number of tiles already there, so `displayedStoreItem` must be
// cleared before a refill. With three tiles present, the fourth gets row 3 / 2 = 1 and column 3 %
// 2 = 1.
void KivoShop::addTile(const std::string& item) {
    const auto tile = KivoArt::create("MyKivoFoodItems");
    const std::size_t row = displayedStoreItem.size() / columns;
    const std::size_t column = displayedStoreItem.size() % columns;
    tile->name = item;
    tile->x = static_cast<double>(column) * (tile->width() + posX(tileGap));
    tile->y = static_cast<double>(row) * (tile->height() + posY(tileGap));
    tile->child("empty").gotoAndStop(item);
    tile->child("itemToGive").gotoAndStop(item);
    showTaken(*tile, false);
    list.addChild(displayedStoreItem.emplace_back(tile));
}

// An item that costs exactly what is left can still be had. Each item on sale needs an entry in
// PRICE_BY_ITEM, as `at` throws for a missing one.
bool KivoShop::isTooDear(const MovieClip& tile) const {
    return PRICE_BY_ITEM.at(tile.name) > data.chiliCounter;
}

void KivoShop::updateLocks() {
    const char* tabColor = isStoreTabOnFood ? "food" : "potion";
    for (const auto& tile : displayedStoreItem) {
        const bool locked = isTooDear(*tile);
        tile->child("lock").visible = locked;
        // This is what keeps a locked item from being picked up: `onPress` does not look at the
        // price, only for a target named "activeZone".
        tile->child("activeZone").touchable = !locked;
        tile->child("itemToGive").alpha = locked ? lockedAlpha : 1;
        tile->child("back").gotoAndStop(locked ? "red" : tabColor);
        tile->child("price").gotoAndStop("price" + std::to_string(PRICE_BY_ITEM.at(tile->name)) +
                                         (locked ? "red" : ""));
    }
}

// The tile is found again by the name of the zone's parent, which is the item's name.
void KivoShop::onPress(const Event& press) {
    if (pet.isWaitingForEvolution()) return;
    if (press.target->name == "activeZone") return pickUp(list.child(press.target->parent()->name));
    if (!isStoreTabOnFood) return;
    killTweens(list);
    // A width of 0 keeps the list from moving sideways. A list 800 high may go from -800 to 800,
    // and `settleList` brings it back on release.
    drag.begin(list,
               {.limits = Rect{list.x, -list.height(), 0, 2 * list.height()}, .dropped = [this] { settleList(); }});
}

// In design units, a list 800 high let go at -250 has its bottom at 550, above 600, and slides to
// 725 - 800 = -75. In between the two bounds it stays where it was left.
void KivoShop::settleList() {
    if (list.y > posY(listTop)) {
        tween(list, settleTime).y(posY(listTop));
    } else if (list.y + list.height() < posY(highestListBottom)) {
        tween(list, settleTime).y(posY(listBottom) - list.height());
    }
}

void KivoShop::pickUp(const Ref<MovieClip>& tile) {
    const auto item = KivoArt::create("KivoFood");
    item->name = tile->name;
    item->gotoAndStop(tile->name);
    item->setTouchEnabled(false);
    item->setPosition(hand.pointer());
    hand.addChild(item);
    showTaken(*tile, true);
    sounds.playSFXSound(SOUND_DRAG);

    const auto isAtMouth = [this, item] { return item->hitTestObject(pet.clip->child("foodCollider")); };
    // Holds the tile and the item themselves, so it still works if the tab has changed and the
    // list has dropped the tile.
    const auto putBack = [tile, item] {
        showTaken(*tile, false);
        item->removeFromParent();
    };
    // Acts only when the item has really moved, and changes the animation only when another is
    // wanted, so that it does not restart at each move. At the mouth the animation is its own
    // follow-up and repeats until the item leaves.
    const auto tempt = [this, item, isAtMouth, last = item->position()]() mutable {
        if (std::exchange(last, item->position()) == item->position()) return;
        const char* wanted = isAtMouth() ? ANIMATION_FOOD_ROLL_OVER : ANIMATION_IDLE;
        if (!pet.shows(wanted)) pet.changeAnimation(wanted, isAtMouth() ? wanted : "");
    };
    // The tile gets its item back whether or not the pet was given one, so the same item can be
    // picked up again.
    const auto give = [this, item, isAtMouth, putBack] {
        if (isAtMouth()) itemGiven.dispatch(item->name);
        putBack();
    };
    drag.begin(item, {.moved = tempt, .dropped = give, .cancelled = putBack});
}

}  // namespace kz
