#include "app/activities/numbers020/comp/Numbers020CompView.h"

#include "app/activities/numbers020/comp/Numbers020CompModel.h"
#include "app/model/constants/Constants.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace kz {
namespace {

constexpr Point home{678, 432};
// The ship stands larger than an island, and its captain's head and shoulders as tall as a chest.
constexpr double shipScale = 1.15;
constexpr int mostOctopuses = 6;
constexpr Seconds revealTime = 3s;
constexpr Seconds sinkingTime = 1500ms;
constexpr Seconds feedbackDelay = 200ms;
// The captain's head in the ship's space, and its scale: her mouth is so far below its middle, in units of the head.
constexpr Point captainHead{60, -58};
constexpr double captainScale = 0.38, mouthBelowHead = 36;
// Beside a chest, on its island's sand: a cross there leaves its number and its octopus to be seen.
constexpr Point besideChest{60, -50}, besideChestEnd{150, 26};

// The flag would hide the gold of an open chest; an octopus peeks out under it, so that the number chosen stays seen.
void show(const Numbers020CompView::Chest& chest, std::string_view label) {
    chest.clip->gotoAndStop(label);
    chest.clip->child("flag").visible = label != "good";
}

}  // namespace

Numbers020CompView::Numbers020CompView() : line(ui->add<Shape>()), ship(getClip("ship")) {
    startSounds(0.3, {"boatMove", "safeBoxClose", "octopusSound", "goldSound"});
    line->touchable = false;
    ship->name = "ship";
    ship->handCursor = true;
    ship->setPosition(ResolutionTools::pos(home));
    ship->setScale(shipScale);
    ship->setOpacity(0);
    ship->on(Event::pointerDown).add(this, &Numbers020CompView::beginRoute);
    ui->addChild(ship);
    // On the captain's face, so that it sails and turns with the ship.
    ship->addChild(addMouthForLipSync(
        captainHead + Point{-Constants::IPHONEX_FORMAT_GAP, mouthBelowHead * captainScale}, captainScale));
}

void Numbers020CompView::updateChests(const std::vector<std::string>& keys) {
    chests.clear();
    int octopuses = 0;
    for (const std::string& key : keys) {
        const std::string index = std::to_string(chests.size());
        Chest& chest = chests.emplace_back(Chest{getClip("chest"), key, ui->child("ship" + index).position()});
        chest.clip->name = key;
        chest.clip->textField("flag.flagNumber").setText(std::to_string(Numbers020CompModel::getIntFromString(key)));
        chest.clip->child("flag").gotoAndStop(1 + Random::index(2));
        chest.clip->alpha = 0;
        tween(chest.clip, 200ms).alpha(1);
        ui->child("chest" + index).addChild(chest.clip);
        if (level > 1) continue;
        chest.shownGold = Random::index(2) == 0 || ++octopuses > mostOctopuses;
        show(chest, chest.shownGold ? "good" : "bad");
    }
    if (level > 1) return launchShip(!isPlaying());
    // The first set is shown under the countdown, and closes as play begins; a later one is shown for a while.
    if (isPlaying()) after(revealTime, [this] { closeChests(false); });
}

void Numbers020CompView::onCountdownFinished() {
    if (level == 1) closeChests(true);
}

void Numbers020CompView::closeChests(bool atOnce) {
    if (shipIsFree || chests.empty()) return;
    SoundManager::play("safeBoxClose");
    for (const Chest& chest : chests) show(chest, "closed");
    launchShip(atOnce);
}

void Numbers020CompView::launchShip(bool atOnce) {
    ship->gotoAndStop(1);
    if (atOnce) {
        ship->setOpacity(1);
    } else {
        tween(ship, 500ms, Replace::none).alpha(1);
    }
    shipIsFree = true;
}

void Numbers020CompView::beginRoute() {
    if (!takesRoute()) return;
    dropRoute();
    stage().on(Event::pointerMove).add(&route, [this](const Event& move) {
        line->clear().lineStyle(ResolutionTools::posX(4), 0xFFFFFF).moveTo(ship->position()).lineTo(ui->pointer());
        const auto under = std::ranges::find_if(chests, [&](const Chest& chest) {
            return !chest.open && chest.clip->child("chestActiveZone").hitTestPoint(move.position);
        });
        hover(under == chests.end() ? nullptr : &*under);
    });
    stage().on(Event::pointerUp).add(&route, [this] { endRoute(); });
}

void Numbers020CompView::hover(Chest* chest) {
    if (chest == hovered) return;
    if (hovered) show(*hovered, "closed");
    hovered = chest;
    if (!hovered) return;
    show(*hovered, "over");
    sayPicked(hovered->key, false);
}

void Numbers020CompView::endRoute() {
    Chest* chosen = std::exchange(hovered, nullptr);
    dropRoute();
    if (!chosen) return;
    refloat();
    shipIsFree = false;
    ship->scaleX = chosen->stop.x > ship->x ? -shipScale : shipScale;
    holdsGold(*chosen) ? sailTo(*chosen) : sinkBefore(*chosen);
}

void Numbers020CompView::dropRoute() {
    route.cancelAll();
    line->clear();
    hover(nullptr);
}

void Numbers020CompView::pause() {
    ActivityView::pause();
    dropRoute();
}

void Numbers020CompView::sailTo(Chest& chest) {
    SoundManager::play("boatMove", true);
    tween(ship, 500ms, Replace::none).moveTo(chest.stop).then([this, &chest] {
        openChest(chest, true);
        SoundManager::play("goldSound");
        shipIsFree = std::ranges::any_of(chests, [](const Chest& other) { return other.shownGold && !other.open; });
        if (!shipIsFree) eraseMap();
    });
}

void Numbers020CompView::sinkBefore(Chest& chest) {
    const Point start = ship->position();
    SoundManager::play("boatMove");
    tween(ship, level == 1 ? 500ms : 200ms, Replace::none)
        .moveTo(start + (chest.stop - start) * 0.3)
        .ease(Ease::linear)
        .then([this, &chest, start] {
            openChest(chest, false);
            SoundManager::play("octopusSound");
            ship->gotoAndPlay(2);
            // As the ship sinks the captain looks sorry, with a mouth of her own.
            hideMouth(sinkingTime);
            // Children often start the next route while the ship is still sinking; it then leaves from where it was.
            shipIsFree = true;
            sunk = {&chest, start};
            delayedCall(this, sinkingTime, [this] { refloat(); });
        });
}

void Numbers020CompView::refloat() {
    if (!sunk) return;
    const auto [chest, start] = *std::exchange(sunk, std::nullopt);
    ship->setPosition(start);
    ship->gotoAndStop(1);
    showMouth();
    // The octopus goes back into its chest, so that the island does not look searched; at level 1 the chest stays
    // known to be empty.
    if (chest != hovered) show(*chest, "closed");
}

void Numbers020CompView::openChest(Chest& chest, bool gold) {
    SoundManager::stopPlaying("boatMove");
    show(chest, gold ? "good" : "bad");
    chest.open = gold || level == 1;
    if (gold) return onGoodAnswer(*chest.clip, feedbackDelay);
    const Point from = chest.clip->localToGlobal(ResolutionTools::pos(besideChest));
    const Point to = chest.clip->localToGlobal(ResolutionTools::pos(besideChestEnd));
    onWrongAnswer(Rect{from.x, from.y, to.x - from.x, to.y - from.y}, feedbackDelay);
}

void Numbers020CompView::eraseMap() {
    for (const Chest& chest : chests) {
        if (chest.clip->currentLabel() != "good") show(chest, "bad");
        tween(chest.clip, 1s).delay(1s).alpha(0).then([clip = chest.clip] { clip->removeFromParent(); });
    }
    after(1s, [this] {
        ship->setPosition(ResolutionTools::pos(home));
        ship->setOpacity(0);
        after(1s, [this] { allGoodChestsDiscovered.dispatch(); });
    });
}

}  // namespace kz
