#include "app/activities/costumes/comp/CostumesCompController.h"

#include <algorithm>
#include <cmath>

#include "app/activities/PersonRig.h"
#include "app/model/ActivityContent.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"

namespace kz {
namespace {

using ResolutionTools::posX;
using ResolutionTools::posY;

// In design units, on the lifts, where a costume's origin goes: from where all of it, hat to tray, is above the screen,
// in the upper housing, to where all of it is below it, in the lower one.
constexpr double rideTop = -160;
constexpr double rideBottom = 900;
// Between these the child can take it: all of it, hat to tray, is seen between the housings. A costume asked for
// stops there on its way out, its lift with it, until the elf asks for another, so that it is never asked from
// inside a housing.
constexpr double reachTop = 220;
constexpr double reachBottom = 556;
// Between two costumes on one lift: a costume's height and a little more.
constexpr double spacing = 300;
constexpr double unitsPerSecond = 75;
// So that the lifts are full when the countdown ends, the first costume of each starts nearly in sight.
constexpr int headStarts = 2;
constexpr double headStart = 300;
// The chains repeat every 48, so a run of 768 looks like none; they move as fast as the costumes.
constexpr double cableRun = 768;
constexpr Point bubblePicture{140, 168};
constexpr double bubbleScale = 0.8;

constexpr Seconds afterGoodAnswer = 1s;

}  // namespace

CostumesCompModel::CostumesCompModel() : StreamModel(costumesStream, ActivityContent::themeWords()) {}

CostumesCompView::CostumesCompView()
    : DropView(Aim::thing),
      machine1(ui->child("machine1")),
      machine2(ui->child("machine2")),
      bubble(ui->child("bubble")) {
    startSounds(1, {"lutin_happy", "lutin_unhappy", "drag", "roulis"});
    SoundManager::play("roulis", true, 0.5);
    // The costumes ride, and their copies are carried, in front of his face.
    MovieClip& mouth = addMouthForLipSync({330, 524}, 1.04);
    mouth.x -= ui->x;
    ui->addChildAt(mouth, ui->indexOf(machine1));
    zones.emplace_back(ui->child("activeZone"));
    bubble.setOpacity(0);
    dress("lutin");
    ui->child("cable2").y = posY(-cableRun);
    runCable(true);
    runCable(false);
}

double CostumesCompView::unitsAt(const DisplayObject& costume) {
    return costume.y / (posY(1000) / 1000.0);
}

void CostumesCompView::runCable(bool rising) {
    MovieClip& cable = ui->child(rising ? "cable1" : "cable2");
    // On from where it stopped, as fast as the costumes, then round again.
    const double at = unitsAt(cable);
    const double to = rising ? -cableRun : 0;
    tween(cable, Seconds(std::abs(to - at) / unitsPerSecond)).y(posY(to)).ease(Ease::linear).then([this, rising] {
        ui->child(rising ? "cable1" : "cable2").y = posY(rising ? 0 : -cableRun);
        runCable(rising);
    });
}

void CostumesCompView::stopLift(bool rising) {
    (rising ? liftStopped1 : liftStopped2) = true;
    killTweens(ui->child(rising ? "cable1" : "cable2"));
    for (const Ref<DisplayObject>& costume : machines.things) {
        if (costume->parent() == &(rising ? machine1 : machine2)) killTweens(costume);
    }
}

void CostumesCompView::startLifts() {
    for (const bool rising : {true, false}) {
        bool& stopped = rising ? liftStopped1 : liftStopped2;
        if (!stopped) continue;
        stopped = false;
        runCable(rising);
        for (const Ref<DisplayObject>& costume : machines.things) {
            if (costume->parent() != &(rising ? machine1 : machine2)) continue;
            const auto clip = Ref<MovieClip>(dynamic_cast<MovieClip*>(costume.get()));
            ride(clip, unitsAt(*costume), rising);
        }
    }
}

void CostumesCompView::addItemToMachine(const std::string& key) {
    const Ref<MovieClip> costume = getClip("model");
    costume->gotoAndStop(key);
    costume->name = key;
    costume->child("platform").visible = true;
    const bool rising = costumesSent % 2 == 1;
    const double ahead = costumesSent++ < headStarts ? headStart : 0;
    MovieClip& lift = rising ? machine1 : machine2;
    double from = rising ? rideBottom - ahead : rideTop + ahead;
    // While a lift waits with a costume asked for, those sent to it queue out of sight, a costume's height apart.
    for (const Ref<DisplayObject>& other : machines.things) {
        if (other->parent() != &lift) continue;
        const double at = unitsAt(*other);
        from = rising ? std::max(from, at + spacing) : std::min(from, at - spacing);
    }
    lift.addChild(costume);
    costume->y = posY(from);
    machines.enter(costume);
    if (inReach(from, rising)) offerOnLift(costume);
    if (!(rising ? liftStopped1 : liftStopped2)) ride(costume, from, rising);
}

bool CostumesCompView::inReach(double at, bool rising) {
    // Just at an edge it is the way it goes that tells.
    return rising ? at > reachTop && at <= reachBottom : at >= reachTop && at < reachBottom;
}

void CostumesCompView::ride(const Ref<MovieClip>& costume, double from, bool rising) {
    const double edges[] = {rising ? reachBottom : reachTop, rising ? reachTop : reachBottom};
    const double end = rising ? rideTop : rideBottom;
    const auto ahead = std::ranges::find_if(edges, [&](double edge) { return rising ? edge < from : edge > from; });
    const double to = ahead == std::end(edges) ? end : *ahead;
    tween(costume, Seconds(std::abs(to - from) / unitsPerSecond)).y(posY(to)).ease(Ease::linear).then([=, this] {
        if (to == end) return rideEnded(costume);
        // The costume asked for waits at the way out, all of it in sight, and its lift with it.
        if (!inReach(to, rising) && costume->name == target() && isPlaying()) {
            costume->y = posY(to + (rising ? 0.5 : -0.5));
            return stopLift(rising);
        }
        if (inReach(to, rising)) {
            offerOnLift(costume);
        } else {
            withdraw(costume);
        }
        ride(costume, to, rising);
    });
}

void CostumesCompView::offerOnLift(const Ref<MovieClip>& costume) {
    offer(costume);
    moreInReach.dispatch();
}

std::vector<std::string> CostumesCompView::askable() const {
    // With one alone in reach, whatever the child gave would be the one asked for.
    if (things.size() < 2) return {};
    std::vector<std::string> names;
    for (const auto& costume : things) names.push_back(costume->name);
    return names;
}

void CostumesCompView::rideEnded(const Ref<MovieClip>& costume) {
    // A copy of it may still be in the child's hand, and may still be given to the elf.
    withdraw(costume);
    machines.leave(costume, false);
}

void CostumesCompView::updateNewItem(const std::string& key) {
    ActivityView::updateNewItem(key);
    startLifts();
    // He takes off the last costume in a puff before asking for the next, so that none is seen on him but his own.
    if (elf && elf->name != "lutin") undress();
    if (level > 1) return;
    if (bubble.numChildren() > 1) bubble.childAt(1).removeFromParent();
    const Ref<MovieClip> picture = getClip("model");
    picture->gotoAndStop(key);
    picture->setScale(bubbleScale);
    picture->setPosition(ResolutionTools::pos(bubblePicture));
    picture->touchable = false;
    bubble.addChild(picture);
    // The first request is what the child acts on when the countdown ends, so it is there at once; the later ones
    // fade in after the puff of the last costume.
    if (!std::exchange(asked, true)) {
        killTweens(bubble);
        bubble.setOpacity(1);
        return;
    }
    tween(bubble, 500ms).alpha(1);
}

bool CostumesCompView::fits(const DisplayObject& costume, const DisplayObject&) const {
    return costume.name == target();
}

Ref<DisplayObject> CostumesCompView::standIn(DisplayObject& costume) {
    const Ref<MovieClip> copy = getClip("model");
    copy->gotoAndStop(costume.name);
    copy->name = costume.name;
    return copy;
}

void CostumesCompView::showPressed(DisplayObject& costume, bool shown) {
    // The tray rides on empty while its costume is carried.
    dynamic_cast<MovieClip&>(costume).child("costume").visible = shown;
}

void CostumesCompView::pickedUp(DisplayObject& costume) {
    SoundManager::play("drag");
    // The name only: the mouth goes on following the word asked for.
    sayPicked(costume.name, false);
    // He may be given it: dressed in it where he stands, unseen, he is drawn in it at his size while it is carried,
    // rather than in the frame in which he puts it on.
    dressedAhead = getClip(costume.name);
    dressedAhead->alpha = 0;
    dressedAhead->drawnAhead = true;
    dressedAhead->touchable = false;
    ui->child("character").addChild(dressedAhead);
}

void CostumesCompView::letGo() {
    if (const auto unseen = std::exchange(dressedAhead, nullptr)) unseen->removeFromParent();
}

void CostumesCompView::hoverChanged(DisplayObject&, bool hovered) {
    elf->gotoAndStop(hovered ? "rollover" : "idle");
}

void CostumesCompView::undress() {
    const Ref<MovieClip> worn = elf;
    dress("lutin");
    ui->child("character").addChild(worn);
    worn->name.clear();
    // It puffs away still, as one picture, so that no part of it shows through another as it fades.
    worn->freeze();
    worn->cacheAsBitmap = true;
    tween(worn, 250ms).alpha(0).scaleX(1.15).scaleY(1.15).then([worn] { worn->removeFromParent(); });
    elf->alpha = 0;
    tween(elf, 250ms).alpha(1);
}

void CostumesCompView::dress(const std::string& costume) {
    if (elf) elf->removeFromParent();
    elf = getClip(costume);
    elf->name = costume;
    ui->child("character").addChild(elf);
}

void CostumesCompView::droppedRight(DisplayObject& costume, DisplayObject&) {
    if (!isPlaying()) return;
    const Ref<DisplayObject> given = costume;
    // The bubble goes at once, so that the star has the wall above him.
    if (bubble.numChildren() > 1) bubble.childAt(1).removeFromParent();
    killTweens(bubble);
    bubble.alpha = 0;
    dress(given->name);
    elf->gotoAndPlay("goodAnswer");
    // The star comes at the child who was chosen: over the elf, now in that costume, rather than toward the lifts.
    const Rect wearer = elf->stageBounds();
    onGoodAnswer(Rect{wearer.x, wearer.y, wearer.width / 2, wearer.height});
    hideMouth(personFaceTime);
    withdraw(given);
    killTweens(given);
    machines.leave(given, true);
    startLifts();
    SoundManager::play("lutin_happy");
}

Rect CostumesCompView::seenOnItsLift(const DisplayObject& costume) const {
    // One whose ride ended while it was carried is on no lift any more.
    if (!costume.parent()) return droppedAt();
    const std::string lift = costume.parent() == &machine1 ? "1" : "2";
    const double top = ui->child("upperHousing" + lift).stageBounds().bottom();
    const double bottom = ui->child("lowerHousing" + lift).stageBounds().y;
    const Rect box = costume.stageBounds();
    const Rect seen = box.intersected({box.x, top, box.width, bottom - top});
    return seen.isEmpty() ? box : seen;
}

void CostumesCompView::droppedWrong(DisplayObject& costume, DisplayObject&) {
    // Between a good answer and the next target the elf takes nothing.
    if (!isPlaying() || target().empty()) return droppedOutside(costume);
    onWrongAnswer(seenOnItsLift(costume));
    elf->gotoAndPlay("wrongAnswer");
    hideMouth(personFaceTime);
    SoundManager::play("lutin_unhappy");
}

void CostumesCompView::droppedOutside(DisplayObject&) {
    elf->gotoAndStop("idle");
}

CostumesCompController::CostumesCompController() {
    // The lifts fill during the countdown.
    model->newThingToAdd.add(view.get(), &CostumesCompView::addItemToMachine);
    // Only a costume that the child can take at once, beside another, is asked for; it then waits in sight until it
    // is brought.
    model->reachable = [view = view.get()] { return view->askable(); };
    view->moreInReach.add(model.get(), &StreamModel::moreInReach);
    view->machines.left.add(model.get(), &StreamModel::removeThing);
}

void CostumesCompController::startDisplayingItems() {
    model->newItem.add(view.get(), &CostumesCompView::updateNewItem);
    view->goodAnswer.add(this, [this] { after(afterGoodAnswer, [this] { model->setNewItem(); }); });
    model->setNewItem();
}

}  // namespace kz
