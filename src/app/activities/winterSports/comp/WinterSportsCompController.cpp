#include "app/activities/winterSports/comp/WinterSportsCompController.h"

#include <algorithm>
#include <numeric>

#include "app/activities/PersonRig.h"
#include "app/model/ActivityContent.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"

namespace kz {
namespace {

// Oliver stands there, at that scale.
constexpr Point oliverAt{290, 730};
constexpr double oliverScale = 0.8;
// How much room the hint beside his face needs between his mouth and the first of the kit on the rack and the bench.
constexpr double roomBesideHim = 210;
// Where the screen shows too little of the hut's left for that, the kit moves that much further from him: the first of
// a row most, the last least, so that it stays on its rack and bench.
constexpr double firstKitShare = 1.0, lastKitShare = 0.5;
// A set's things, and the bubble, come a second after it is dealt.
constexpr Seconds fadeInAfter = 1s;
constexpr Seconds fade = 500ms;
constexpr Seconds clearAfter = 500ms;
constexpr Seconds nextTarget = 1s;
// What he has been given stays in his bubble, faded.
constexpr double givenAlpha = 0.25;

std::string slotName(int zone, int n) {
    return "zone" + std::to_string(zone) + "_" + std::to_string(n);
}

// The zone and the slot of a thing, from its slot's name "zone<z>_<n>".
std::pair<int, int> slotOf(const DisplayObject& thing) {
    const std::string& name = thing.parent()->name;
    const auto cut = name.find('_');
    return {std::stoi(name.substr(4, cut - 4)), std::stoi(name.substr(cut + 1))};
}

// How far right of where the decor keeps them the first things of the rack and the bench stand, in the decor's units:
// on a screen wider than 4:3, nothing moves.
double kitWalk() {
    return std::max(0.0, ResolutionTools::seenSpan().first + roomBesideHim - oliverAt.x);
}

}  // namespace

void WinterSportsCompModel::setKit(const std::vector<std::vector<std::string>>& zoneWords,
                                   const std::vector<int>& slotCounts,
                                   const std::vector<std::vector<std::string>>& kitSets) {
    zones = zoneWords;
    slots = slotCounts;
    sets = kitSets;
    pools.clear();
    for (const auto& words : zones) pools.emplace_back(words);
    std::vector<int> numbers(sets.size());
    std::iota(numbers.begin(), numbers.end(), 0);
    pictures.emplace(numbers);
}

void WinterSportsCompModel::fillStage() {
    if (level == 1) return setNewPicture();
    for (int zone = 1; zone <= std::ssize(zones); ++zone) {
        for (int n = 1; n <= slots.at(zone - 1); ++n) setItemToAdd(zone, n);
    }
}

int WinterSportsCompModel::zoneOf(const std::string& key) const {
    for (int zone = 0; zone < std::ssize(zones); ++zone) {
        if (std::ranges::find(zones[zone], key) != zones[zone].end()) return zone;
    }
    throw std::logic_error("No zone of the hut keeps " + key);
}

void WinterSportsCompModel::setNewPicture() {
    const int picture = pictures->draw();
    const std::vector<std::string>& wanted = sets.at(picture);
    std::vector<std::vector<std::string>> lists(zones.size());
    for (const std::string& key : wanted) lists.at(zoneOf(key)).push_back(key);
    // The rest of each zone's slots hold decoys of that zone.
    for (std::size_t zone = 0; zone < zones.size(); ++zone) {
        while (std::ssize(lists[zone]) < slots[zone]) lists[zone].push_back(pools[zone].drawExcept(lists[zone]));
    }
    newPicture.dispatch(picture + 1, lists, wanted);
}

void WinterSportsCompModel::setItemToAdd(int zone, int slot, const std::string& leaving) {
    std::vector<std::string> shown = itemsOnStage;
    // A slot whose pool has just started again does not take back the thing that it gave.
    if (!leaving.empty()) shown.push_back(leaving);
    const std::string key = pools.at(zone - 1).drawExcept(shown);
    itemsOnStage.push_back(key);
    newItemToAdd.dispatch(key, zone, slot);
}

void WinterSportsCompModel::setNewItem() {
    if (level == 1 || itemsOnStage.empty()) return;
    announce(Random::pick(itemsOnStage));
}

void WinterSportsCompModel::removeItem(const std::string& key, int zone, int slot) {
    std::erase(itemsOnStage, key);
    setItemToAdd(zone, slot, key);
}

WinterSportsCompView::WinterSportsCompView()
    : DropView(Aim::thing), character(ui->child("character")), picture(ui->child("picture")) {
    startSounds(0.4, {"happy", "unhappy", "drag"});
    // On his face, under what is carried to him.
    MovieClip& mouth = addMouthForLipSync(mouthOfPerson(oliverAt, oliverScale), 0.6);
    mouth.x -= ui->x;
    ui->addChild(mouth);
    zones.emplace_back(ui->child("activeZone"));
    picture.setOpacity(0);
    // The rack's and the bench's rows make way for the hint beside his face.
    const double walk = kitWalk();
    for (const int row : {1, 2}) {
        int slots = 0;
        while (ui->find(slotName(row, slots + 1))) ++slots;
        for (int n = 1; n <= slots; ++n) {
            const double share = firstKitShare + (lastKitShare - firstKitShare) * (n - 1) / std::max(1, slots - 1);
            ui->child(slotName(row, n)).x += ResolutionTools::posX(walk * share);
        }
    }
}

std::vector<std::vector<std::string>> WinterSportsCompView::zoneWords() const {
    const auto& words = ActivityContent::themeWords();
    std::vector<std::vector<std::string>> kept;
    for (int zone = 1; ui->find(slotName(zone, 1)); ++zone) {
        std::vector<std::string> keys = getClip("itemZone" + std::to_string(zone))->labels();
        std::erase_if(keys, [&](const std::string& key) { return std::ranges::find(words, key) == words.end(); });
        kept.push_back(keys);
    }
    return kept;
}

std::vector<int> WinterSportsCompView::slotCounts() const {
    std::vector<int> counts;
    for (int zone = 1; ui->find(slotName(zone, 1)); ++zone) {
        int n = 1;
        while (ui->find(slotName(zone, n + 1))) ++n;
        counts.push_back(n);
    }
    return counts;
}

std::vector<std::vector<std::string>> WinterSportsCompView::kitSets() const {
    std::vector<std::vector<std::string>> sets;
    for (const auto& set : ui->child("sets").children()) {
        sets.emplace_back();
        for (const auto& thing : dynamic_cast<const Sprite&>(*set).children()) sets.back().push_back(thing->name);
    }
    return sets;
}

MovieClip& WinterSportsCompView::slot(int zone, int n) const {
    return ui->child(slotName(zone, n));
}

Ref<MovieClip> WinterSportsCompView::place(const std::string& key, int zone, int n) {
    const Ref<MovieClip> thing = getClip("itemZone" + std::to_string(zone));
    thing->gotoAndStop(key);
    thing->name = key;
    slot(zone, n).addChild(thing);
    offer(thing);
    return thing;
}

void WinterSportsCompView::addItemToStage(const std::string& key, int zone, int slot) {
    place(key, zone, slot);
}

void WinterSportsCompView::setNewPicture(int number, const std::vector<std::vector<std::string>>& zoneThings,
                                         const std::vector<std::string>& wanted) {
    correct = wanted;
    for (int zone = 1; zone <= std::ssize(zoneThings); ++zone) {
        const auto things = Random::shuffled(zoneThings[zone - 1]);
        for (int n = 1; n <= std::ssize(things); ++n) {
            const Ref<MovieClip> thing = place(things[n - 1], zone, n);
            thing->setOpacity(0);
            tween(thing, fade).delay(fadeInAfter).alpha(1);
        }
    }
    // The bubble of the last set fades out first, and shows the new one as its things come.
    const Seconds fadeOut = picture.alpha > 0 ? fade : 0s;
    tween(picture, fadeOut).alpha(0).then([this, number, fadeOut, wanted] {
        picture.gotoAndStop(number);
        for (const std::string& key : wanted) {
            if (DisplayObject* wish = picture.find(key)) wish->setOpacity(1);
        }
        tween(picture, fade).delay(fadeInAfter - fadeOut).alpha(1);
    });
}

bool WinterSportsCompView::fits(const DisplayObject& thing, const DisplayObject&) const {
    if (level == 1) return std::ranges::find(correct, thing.name) != correct.end();
    return thing.name == target();
}

Ref<DisplayObject> WinterSportsCompView::standIn(DisplayObject& thing) {
    const Ref<MovieClip> copy = getClip("itemZone" + std::to_string(slotOf(thing).first));
    copy->gotoAndStop(thing.name);
    copy->name = thing.name;
    return copy;
}

void WinterSportsCompView::pickedUp(DisplayObject&) {
    SoundManager::play("drag");
}

void WinterSportsCompView::hoverChanged(DisplayObject&, bool hovered) {
    character.gotoAndStop(hovered ? "rollover" : "idle");
}

void WinterSportsCompView::droppedRight(DisplayObject& thing, DisplayObject&) {
    if (!isPlaying()) return;
    const Ref<DisplayObject> given = thing;
    const std::string key = given->name;
    if (level == 1) placed.dispatch(key);
    onGoodAnswer(droppedAt());
    react(character, "goodAnswer", "happy", 1s);
    withdraw(given);
    if (level == 1) {
        sayWord(key);
        std::erase(correct, key);
        if (DisplayObject* wish = picture.find(key)) tween(*wish, fade).alpha(givenAlpha);
        given->removeFromParent();
        if (correct.empty()) {
            after(clearAfter, [this] {
                clearSlots();
                pictureFinished.dispatch();
            });
        }
        return;
    }
    const auto [zone, n] = slotOf(*given);
    // The slot takes its new thing before the given one leaves it.
    removeItem.dispatch(key, zone, n);
    given->removeFromParent();
}

void WinterSportsCompView::droppedWrong(DisplayObject&, DisplayObject&) {
    if (!isPlaying()) return;
    onWrongAnswer(droppedAt());
    react(character, "wrongAnswer", "unhappy", 1300ms);
}

void WinterSportsCompView::droppedOutside(DisplayObject&) {
    character.gotoAndStop("idle");
}

void WinterSportsCompView::clearSlots() {
    withdrawAll();
    for (int zone = 1; ui->find(slotName(zone, 1)); ++zone) {
        for (int n = 1; ui->find(slotName(zone, n)); ++n) slot(zone, n).removeChildren();
    }
}

WinterSportsCompController::WinterSportsCompController() {
    model->setKit(view->zoneWords(), view->slotCounts(), view->kitSets());
    model->newItem.add(view.get(), &WinterSportsCompView::updateNewItem);
    model->newItemToAdd.add(view.get(), &WinterSportsCompView::addItemToStage);
    view->removeItem.add(model.get(), &WinterSportsCompModel::removeItem);
    model->newPicture.add(view.get(), &WinterSportsCompView::setNewPicture);
    view->pictureFinished.add(model.get(), &WinterSportsCompModel::setNewPicture);
    view->placed.add(model.get(), &WinterSportsCompModel::setCurrentItem);
    // The hut is stocked during the countdown.
    model->fillStage();
}

void WinterSportsCompController::startDisplayingItems() {
    if (model->level == 1) return;
    view->goodAnswer.add(this, [this] { after(nextTarget, [this] { model->setNewItem(); }); });
    model->setNewItem();
}

}  // namespace kz
