#include "app/activities/transportations/exp/TransportationsExpView.h"

#include "app/activities/PersonRig.h"
#include "app/activities/transportations/Traffic.h"
#include "app/sound/SoundManager.h"
#include "app/utils/Misc.h"
#include "app/utils/ResolutionTools.h"

namespace kz {
namespace {

using ResolutionTools::posX;

// Where a vehicle stops in its lane, and how far beyond its own width it goes from there.
constexpr int stopX = 900;
constexpr int departure = 530;
// His sorry face at a skip, as long as its label: over before the next vehicle stops.
constexpr Seconds sorryTime = 1070ms;
// The ticket flies from his hand to the vehicle named in this time, up over it and down onto where it shows it, while
// it waits to drive on.
constexpr Seconds handedOver = 360ms;
// How far above where it lands the ticket's flight turns down, in design units.
constexpr double ticketArc = 24;
// A vehicle drives on in this time, setting off slowly, so that a child sees it go with its ticket.
constexpr Seconds leavingTime = 1300ms;

}  // namespace

std::string checkpointLane(const Sprite& decor, const std::string& key) {
    return trafficEntry(decor, "lanes", key, "container1");
}

TransportationsExpView::TransportationsExpView() : character(ui->child("character")), signal(ui->child("signal")) {
    character.gotoAndStop("init");
    signal.gotoAndStop("stop");
    startSounds(1, {"sfx_bike", "sfx_board", "sfx_boat", "sfx_helicopter", "sfx_plane", "sfx_road", "sfx_subway",
                    "sfx_train", "sfx_motorbike"});
    // Kevin stands on the platform at (860, 750) at half the rig's size.
    addMouthForLipSync(mouthOfPerson({860, 750}, 0.5), 0.5);
}

void TransportationsExpView::present(const std::string& key) {
    vehicle = getClip(key);
    shown = vehicle;
    MovieClip& anim = vehicle->child("anim");
    anim.child("ticket").visible = false;
    anim.gotoAndPlay(2);
    ui->child(checkpointLane(*ui, key)).addChild(vehicle);
    signal.gotoAndStop("stop");
    tween(vehicle, 500ms).x(posX(stopX)).then([arrived = vehicle] { arrived->child("anim").gotoAndStop(1); });
    // Still sorry for the one that went by, he raises his arm once that face is over.
    if (character.currentLabel() != "wrong") character.gotoAndPlay("raiseArm");
    SoundManager::play(trafficEntry(*ui, "launchSounds", key, "sfx_road"), false, 0.5);
}

void TransportationsExpView::celebrate() {
    // Where his ticket is before his glad hop puts his hands up empty.
    std::vector<DisplayObject*> held;
    Misc::collectShown(character, {"heldTicket"}, held);
    const std::optional<Point> from = held.empty() ? std::nullopt : std::optional(held.front()->stageBounds().center());
    react("lowerArm");
    if (!vehicle) return;
    MovieClip& shownTicket = vehicle->child("anim.ticket");
    driveOff(handedOver, leavingTime);
    if (!from) {
        shownTicket.visible = true;
        return;
    }
    // He hands it over: it flies from his hand to where the vehicle shows it, and is shown there as it lands.
    const Ref<MovieClip> flying = getClip("ticket");
    ui->addChild(flying);
    const Point start = ui->globalToLocal(*from);
    const Point end = ui->globalToLocal(shownTicket.stageBounds().center());
    flying->setPosition(start);
    const Point over{end.x, std::min(start.y, end.y) - ResolutionTools::posY(ticketArc)};
    const Seconds rising = handedOver * 2 / 3;
    tween(flying, rising)
        .x(over.x)
        .y(over.y)
        .ease(Ease::quadOut)
        .then([this, flying, end, rising, shown = Ref<MovieClip>(shownTicket)] {
            tween(flying, handedOver - rising).x(end.x).y(end.y).ease(Ease::quadIn).then([flying, shown] {
                shown->visible = true;
                flying->removeFromParent();
            });
        });
}

std::vector<Rect> TransportationsExpView::keptClearOfMarks() const {
    // The light that stops the traffic stays in sight, under the hint too, and the star keeps off the sun.
    std::vector<Rect> clear = ExpView::keptClearOfMarks();
    clear.push_back(signal.stageBounds());
    clear.push_back(ui->child("sun").stageBounds());
    return clear;
}

void TransportationsExpView::skip() {
    react("wrong", sorryTime);
    if (vehicle) driveOff(0s, leavingTime);
}

void TransportationsExpView::driveOff(Seconds wait, Seconds time) {
    signal.gotoAndStop("go");
    const Ref<MovieClip> leaving = std::exchange(vehicle, nullptr);
    killTweens(leaving);
    leaving->child("anim").gotoAndPlay(2);
    tween(leaving, time)
        .delay(wait)
        .x(leaving->x + posX(departure) + leaving->width())
        .ease(Ease::sineIn)
        .then([leaving] { leaving->removeFromParent(); });
}

}  // namespace kz
