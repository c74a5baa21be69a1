/*
 * Runs a game in which foods kept around a kitchen are brought to a character or her table. The
 * view reads the menus off its board; the model picks one, which the view lays out, then names its
 * foods one by one. A right drop serves the food and, a second later, asks the model for another
 * word. When the menu's words are used up, that same request brings the next menu. Words and right
 * drops both come three to a menu, so the model and the view reach the end of a breakfast
 * together.
 */
#include "app/activities/breakfast/comp/BreakfastCompController.h"

#include "app/activities/PersonRig.h"
#include "app/model/ActivityContent.h"
#include "app/model/constants/Constants.h"
#include "app/sound/SoundManager.h"
#include "runtime/core/Random.h"

namespace kz {
namespace {

constexpr Seconds nextItemAfter = 1s;
// Also the number of checks on the board and of places on the table, so each menu on the board
// must hold three foods.
constexpr int itemsPerMenu = 3;

// Where each part of the kitchen keeps its foods: its furniture and its slots. The scene says which foods.
struct ZoneSlots {
    const char* zone;
    const char* furniture;
    const char* slot;
    // Zero means a single slot whose clip bears the name without a number; 4 for the fridge door
    // means door0 to door3.
    int slots;
};
// In the order in which a breakfast's foods are hidden: a food of the oven waits, at even odds, for the microwave.
constexpr ZoneSlots zoneSlots[] = {
    {"coffee", "coffee", "coffeePlace", 0},
    {"cupboard", "cupboard", "cupboard", 1},
    {"fridgeDoor", "fridge", "door", 4},
    {"fridge", "fridge", "fridge", 6},
    {"oven", "oven", "oven", 1},
    {"microwave", "microwave", "microwave", 1},
};
constexpr const char* closable[] = {"fridge", "cupboard", "microwave", "oven"};

}  // namespace

// Menus are drawn without putting them back, so each comes once before any returns; the same goes
// for the foods within a menu. newMenu goes out before the word is announced, so the kitchen is
// already laid out when the view receives its target. The index goes along because the board's
// frames are found by it.
void BreakfastCompModel::getNewItem() {
    if (itemLeftInMenu.empty()) {
        if (menuLeft.empty()) {
            for (int k = 0; k < std::ssize(menuAvailable); ++k) menuLeft.push_back(k);
        }
        const int index = Random::take(menuLeft);
        itemLeftInMenu = menuAvailable.at(index);
        newMenu.dispatch(menuAvailable.at(index), index);
    }
    announce(Random::take(itemLeftInMenu));
}

BreakfastCompView::BreakfastCompView()
    : DropView(Aim::thing, Pick::first), character(ui->child("character")), board(ui->child("board")) {
    startSounds(1,
                {"objet_selection", "objet_pose", "happy", "unhappy", "open_placard", "open_frigo", "open_microonde"});
    // On the face of the rig, in its own space; the decor's margin, which the mouth is given, cancels.
    character.addChild(addMouthForLipSync(mouthOfPerson({-Constants::IPHONEX_FORMAT_GAP, 0})));
    character.on("complete").add(this, [this] { showMouth(); });
    // The list helps at level 1, where its foods may be brought in any order; above that, the
    // target alone counts.
    board.visible = level == 1;
    for (const char* name : {"charRollOver", "tableRollOver"}) ui->child(name).visible = false;
    zones = {ui->child("charZone"), ui->child("tableZone")};

    const Sprite& scene = ui->get<Sprite>("zones");
    for (const ZoneSlots& where : zoneSlots) {
        Zone& added = kitchenZones.emplace_back(Zone{where.zone, &ui->child(where.furniture), {}, {}});
        for (const auto& key : scene.get<Sprite>(where.zone).children()) added.items.push_back(key->name);
        if (where.slots == 0) added.slots.push_back(&added.furniture->child(where.slot));
        for (int k = 0; k < where.slots; ++k) {
            added.slots.push_back(&added.furniture->child(where.slot + std::to_string(k)));
        }
    }
    for (const char* name : closable) {
        MovieClip& piece = ui->child(name);
        furniture.push_back(&piece);
        // A tap zone works while its piece is shut, and at the start all of them are open.
        tapZone(piece).setTouchEnabled(false);
    }
    // Until then the whole kitchen stands open, so that the child sees where things are kept.
    after(firstClosing, [this] { closeAll(); });
}

// Tries menu1, menu2 and so on until a label is missing, so a gap in the numbers would end the
// list early. Children whose names are not words of the theme, such as the checks, are passed
// over. The position in the result is the label's number less one, which newMenu() relies on.
std::vector<BreakfastCompModel::Menu> BreakfastCompView::menus() const {
    MovieClip& slate = ui->child("board");
    const auto& words = ActivityContent::themeWords();
    std::vector<BreakfastCompModel::Menu> all;
    for (int n = 1; slate.hasLabel("menu" + std::to_string(n)); ++n) {
        slate.gotoAndStop("menu" + std::to_string(n));
        auto& menuOf = all.emplace_back();
        for (const auto& child : slate.children()) {
            if (std::ranges::find(words, child->name) != words.end()) menuOf.push_back(child->name);
        }
    }
    slate.gotoAndStop(1);
    return all;
}

BreakfastCompView::Zone& BreakfastCompView::zone(std::string_view name) {
    return *std::ranges::find(kitchenZones, name, &Zone::name);
}

MovieClip& BreakfastCompView::tapZone(const MovieClip& piece) const {
    return ui->child(piece.name + "Tap");
}

void BreakfastCompView::close(MovieClip& piece) {
    piece.visible = false;
    MovieClip& tap = tapZone(piece);
    tap.setTouchEnabled(true);
    // closeAll() also shuts pieces that are shut already; without this removal they would gather a
    // second handler, and one tap would open them twice.
    tap.on(Event::pointerDown).remove(&furnitureTaps);
    tap.on(Event::pointerDown).add(&furnitureTaps, [this, opened = &piece] { open(*opened); });
    if (currentlyOpenFurniture == &piece) currentlyOpenFurniture = nullptr;
}

void BreakfastCompView::closeAll() {
    for (MovieClip* piece : furniture) close(*piece);
}

void BreakfastCompView::open(MovieClip& piece) {
    if (piece.name == "fridge") SoundManager::play("open_frigo", false, 0.5);
    if (piece.name == "cupboard") SoundManager::play("open_placard", false, 0.5);
    if (piece.name == "oven" || piece.name == "microwave") SoundManager::play("open_microonde", false, 0.5);
    // After the first closing, one piece at most stands open: tapping the oven while the fridge is
    // open shuts the fridge. This comes before the new piece is recorded, since close() clears
    // currentlyOpenFurniture.
    if (currentlyOpenFurniture) close(*currentlyOpenFurniture);
    MovieClip& tap = tapZone(piece);
    tap.on(Event::pointerDown).remove(&furnitureTaps);
    tap.setTouchEnabled(false);
    piece.visible = true;
    currentlyOpenFurniture = &piece;
}

// Gives the tap zone to press before the food can be reached, or null when the food is in the open
// already or in a part that does not close, such as the coffee maker.
Ref<DisplayObject> BreakfastCompView::opener(const DisplayObject& item) const {
    MovieClip* piece = pieceHolding(item);
    if (!piece || piece->visible) return nullptr;
    return tapZone(*piece);
}

MovieClip* BreakfastCompView::pieceHolding(const DisplayObject& item) const {
    // Climbs from the food through its parents, as it may lie several levels deep in the
    // furniture.
    for (const DisplayObject* holder = &item; holder; holder = holder->parent()) {
        for (MovieClip* piece : furniture) {
            if (piece == holder) return piece;
        }
    }
    return nullptr;
}

void BreakfastCompView::clearKitchen() {
    // Goes first, while the foods on offer are still in their slots.
    withdrawAll();
    for (const Zone& where : kitchenZones) {
        for (MovieClip* slot : where.slots) slot->removeChildren();
    }
    for (int k = 0; k < itemsPerMenu; ++k) ui->child("table.top" + std::to_string(k)).removeChildren();
}

void BreakfastCompView::place(const std::string& key, MovieClip& slot) {
    const Ref<MovieClip> item = getClip("item");
    item->gotoAndStop(key);
    // The name is what fits() and droppedRight() know the food by.
    item->name = key;
    if (key == "coffee") {
        // In the coffee maker's pot.
        const Ref<MovieClip> pot = getClip("pot");
        pot->child("holder").addChild(item);
        slot.addChild(pot);
    } else {
        slot.addChild(item);
    }
    offer(item);
}

// A slot is free when it has no children. At least one must be free in the zone, as the pick needs
// something to choose from.
void BreakfastCompView::placeAtRandom(const std::string& key, Zone& where) {
    std::vector<MovieClip*> free;
    for (MovieClip* slot : where.slots) {
        if (slot->numChildren() == 0) free.push_back(slot);
    }
    place(key, *Random::pick(free));
}

void BreakfastCompView::fillKitchen() {
    // The breakfast's foods, one place each.
    std::vector<std::string> unplaced = menu;
    for (Zone& where : kitchenZones) {
        // From the last to the first.
        for (auto k = std::ssize(unplaced) - 1; k >= 0; --k) {
            const std::string key = unplaced[k];
            const bool kept = std::ranges::find(where.items, key) != where.items.end();
            if (!kept || (where.name == "oven" && Random::fraction() > 0.5)) continue;
            placeAtRandom(key, where);
            unplaced.erase(unplaced.begin() + k);
        }
        if (unplaced.empty()) break;
    }
    // Other foods of each part, with a few slots left empty where there are more slots than foods.
    for (Zone& where : kitchenZones) {
        std::vector<std::string> candidates;
        for (const std::string& key : where.items) {
            // Foods of the menu are left out, so that none of them lies in two places.
            if (std::ranges::find(menu, key) == menu.end()) candidates.push_back(key);
        }
        // With 6 slots and 4 foods, up to 2 slots may be passed over; with 6 slots and 8 foods the
        // difference is -2, and the floor of 0 means that none is.
        const int mayStayEmpty = std::max<int>(0, std::ssize(where.slots) - std::ssize(where.items));
        int leftEmpty = 0;
        for (MovieClip* slot : where.slots) {
            if (slot->numChildren() > 0 || candidates.empty()) continue;
            if (leftEmpty < mayStayEmpty && Random::fraction() > 0.5) {
                ++leftEmpty;
                continue;
            }
            place(Random::take(candidates), *slot);
        }
    }
}

void BreakfastCompView::newMenu(const BreakfastCompModel::Menu& items, int index) {
    // False the first time, when there is nothing to clear and the kitchen must stay open until
    // the constructor's delayed closeAll().
    if (std::exchange(laidOut, true)) {
        clearKitchen();
        closeAll();
    }
    menu = items;
    board.gotoAndStop("menu" + std::to_string(index + 1));
    for (int k = 0; k < itemsPerMenu; ++k) board.child("check_" + std::to_string(k)).visible = false;
    fillKitchen();
}

bool BreakfastCompView::fits(const DisplayObject& item, const DisplayObject&) const {
    if (level == 1) return std::ranges::find(menu, item.name) != menu.end();
    return item.name == target();
}

// A new item clip rather than the food itself, so coffee is shown without its pot.
Ref<DisplayObject> BreakfastCompView::standIn(DisplayObject& item) {
    const Ref<MovieClip> copy = getClip("item");
    copy->gotoAndStop(item.name);
    copy->name = item.name;
    return copy;
}

void BreakfastCompView::pickedUp(DisplayObject& item) {
    SoundManager::play("objet_pose");
    sayPicked(item.name);
}

void BreakfastCompView::hoverChanged(DisplayObject& zone, bool hovered) {
    ui->child(zone.name == "charZone" ? "charRollOver" : "tableRollOver").visible = hovered;
}

void BreakfastCompView::droppedRight(DisplayObject& item, DisplayObject&) {
    SoundManager::play("objet_selection");
    react(character, "goodAnswer", "happy");
    onGoodAnswer(droppedAt());
    const auto place = std::ranges::find(menu, item.name);
    // The checks go by the food's position in the menu, not by the order of the drops, so menu
    // must keep the order in which menus() read it.
    if (place != menu.end()) board.child("check_" + std::to_string(place - menu.begin())).visible = true;
    // Keeps the food alive: its slot lets go of it below, and its name is still needed for the
    // picture on the table.
    const Ref<DisplayObject> taken = item;
    withdraw(taken);
    // The coffee leaves its pot with it.
    (item.name == "coffee" ? *item.parent()->parent() : item).removeFromParent();
    const Ref<MovieClip> served = getClip("table");
    served->gotoAndStop(item.name);
    // The count is read before it goes up: the first three foods go to top0, top1 and top2, and
    // the fourth, with the count at 3, to top0 again, which clearKitchen() has emptied by then.
    ui->child("table.top" + std::to_string(numItemValidated % itemsPerMenu)).addChild(served);
    // After the third food the model has no word left in the menu, so this request lays out the
    // next breakfast.
    after(nextItemAfter, [this] { newItemNeeded.dispatch(); });
    // Nothing more is taken until the next breakfast is laid out.
    if (++numItemValidated % itemsPerMenu == 0) withdrawAll();
}

void BreakfastCompView::droppedWrong(DisplayObject& item, DisplayObject&) {
    SoundManager::play("objet_selection");
    react(character, "wrongAnswer", "unhappy");
    // On the food, back in its place: by Amy, her head would push the cross out onto the bare wall.
    onWrongAnswer(item);
}

void BreakfastCompView::droppedOutside(DisplayObject&) {
    SoundManager::play("objet_selection");
}

// The order matters: the first getNewItem() sends both the menu and the word at once, so the view
// must be listening and the menus must be set before it. Reading the menus also leaves the board
// at its first frame, and newMenu() then turns it to the right one.
void BreakfastCompController::startDisplayingItems() {
    view->newItemNeeded.add(model.get(), &BreakfastCompModel::getNewItem);
    model->newMenu.add(view.get(), &BreakfastCompView::newMenu);
    model->newItem.add(view.get(), &BreakfastCompView::updateNewItem);
    model->setMenus(view->menus());
    model->getNewItem();
}

}  // namespace kz
