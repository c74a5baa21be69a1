#pragma once

#include <array>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/DragHint.h"
#include "app/activities/mechanics/DropView.h"
#include "app/activities/mechanics/Stream.h"

namespace kz {

// The order in which the lanes have their turn; the road comes every other time.
inline constexpr std::array transportationsPlans{1, 4, 1, 0, 1, 2, 1, 3};

// At level 1 two launches in three are wrecks, "carcass" and the number of the plan whose turn it is.
inline constexpr StreamRules transportationsStream{
    .firstLevelInterval = 1000ms,
    .interval = 1400ms,
    .firstAfter = 200ms,
    .decoy = "carcass",
    .decoyKinds = 5,
    .decoysIn = 2,
    .decoysOf = 3,
    .targetAmong = 1,
    .retry = 400ms,
    .nextTargetFrom = 2,
    .nextTargetAfter = 500ms,
    .targetBackAtOnce = true,
};

// Sends the vehicles of each plan in turn. The road's nine come once each before any comes again. No vehicle comes
// while one of its kind is on the scene, so that the child never sees two of what is asked: that turn passes.
class TransportationsCompModel : public StreamModel {
public:
    TransportationsCompModel();

    // The vehicles on the scene, with or without their ticket; without it, none is left out.
    std::function<std::vector<std::string>()> onScene;
    // How many vehicles, one a launch apart, are already under way as the game opens, so that the country is not
    // empty when the countdown ends; without it, none.
    std::function<int(Seconds between)> underWay;

    void init() override;
    // How long ago the vehicle being sent would have set off, had the traffic been running before the game opened.
    [[nodiscard]] Seconds headStart() const { return setOffEarlier; }

    // The vehicles of each lane, lane 0 first, as the scene has them. Called before the first launch.
    void setLanes(const std::vector<std::vector<std::string>>& lanes);
    // The vehicles of a plan.
    [[nodiscard]] std::span<const std::string> vehiclesOf(int plan) const;

private:
    std::string drawThing() override;
    std::string drawDecoy() override;
    int nextPlan();

    // The traffic that runs before the game opens.
    void sendUnderWay();

    Seconds setOffEarlier{0};
    std::array<std::vector<std::string>, 5> planVehicles;
    std::vector<int> plansLeft;
    DrawPool<> roadLeft;
};

// Vehicles cross the country in five lanes. The child takes a ticket from the ticket man and gives it to a vehicle
// (level 1: any but a wreck; levels 2 and 3: the one named), which shows it and drives on.
class TransportationsCompView : public DropView {
public:
    TransportationsCompView();

    // The vehicles of each lane, lane 0 first.
    [[nodiscard]] std::vector<std::vector<std::string>> vehiclesByLane() const;
    // The lane that a vehicle runs on: its own, or for a wreck that of its plan.
    [[nodiscard]] std::string laneOf(const std::string& thing) const;
    // It sets off now, or, with a head start, from where it would be now, had it set off that long before.
    void addNewVehicle(const std::string& name, Seconds headStart = 0s);
    // How many vehicles sent that far apart before the game opens are still on the screen, and not about to leave
    // it, when the countdown ends.
    [[nodiscard]] int underWay(Seconds between) const;
    // The real vehicle still without a ticket that is seen whole, or will be when play begins, the furthest behind of
    // those (none where none is).
    [[nodiscard]] std::vector<std::string> wholeInView() const;
    [[nodiscard]] bool fits(const DisplayObject& ticket, const DisplayObject& vehicle) const override;
    // A ticket over the zones of vehicles in two lanes, which reach far behind them, goes to the vehicle whose picture
    // is nearest, rather than to the zone whose box is.
    [[nodiscard]] Point middleOf(const DisplayObject& vehicle) const override {
        return drawn(vehicle).stageBounds().center();
    }
    // The vehicle asked for, said by Kevin.
    void askFor(const std::string& key);

    // The vehicles on the scene, with or without their ticket.
    [[nodiscard]] std::vector<std::string> onScene() const;
    // The name of a vehicle that is no longer there for a ticket, and whether it got one.
    Signal<std::string, bool> vehicleHasBeenRemoved;

private:
    Ref<DisplayObject> standIn(DisplayObject& character) override;
    // The star of a vehicle that flies by the sun goes beside it, not on it.
    [[nodiscard]] std::vector<Rect> keptClearOfMarks() const override { return {ui->child("room.sun").stageBounds()}; }
    // The hint keeps off the road, rails or water that the vehicle asked for drives along, across the whole screen.
    [[nodiscard]] std::vector<Rect> movingThingsWays() const override;
    // The ticket man keeps standing while his ticket is carried.
    void showPressed(DisplayObject&, bool) override {}
    void pickedUp(DisplayObject& character) override;
    void hoverChanged(DisplayObject& vehicle, bool hovered) override;
    void droppedRight(DisplayObject& ticket, DisplayObject& vehicle) override;
    void droppedWrong(DisplayObject& ticket, DisplayObject& vehicle) override;
    // It drives off the scene, after standing for `wait`.
    void driveOn(const Ref<MovieClip>& vehicle, Seconds wait = 0s);
    // The vehicles that would pass in front of it or behind it: those of its lane, and those of a lane above or below
    // that its picture reaches into, or that reach into its own.
    [[nodiscard]] std::vector<Ref<MovieClip>> crossing(const DisplayObject& vehicle) const;
    // It stands for `wait`, and so do those behind it that cross it, and then all drive on.
    void standWithThoseBehind(MovieClip& vehicle, Seconds wait);
    // What a vehicle shows of itself, in the units of its lane.
    [[nodiscard]] static Rect inLane(const DisplayObject& vehicle);
    // The ticket goes with the hand that shows how to carry it.
    void carryWithHint();
    // The hand carries the ticket to where that vehicle will be, once, or on `again`, a reminder's hand, for a child
    // who waits; to the road where none is named.
    void leadHintTo(const std::string& key, DragHint* again = nullptr);
    void onCountdownFinished() override;
    // At level 1, for a child who has done nothing for a while, the hand shows again how a ticket is given to a
    // vehicle in view; with none in view, or the first hand still there, it does not.
    bool remindOfTicket(DragHint& hand);
    void arrived(const Ref<MovieClip>& vehicle);
    // Kevin looks after a vehicle that leaves without its ticket: at level 1 any, later the one he asked for, and
    // that one leaves him puzzled for a moment.
    void watchLeaving();
    // What has gone wholly into the tunnel under the pavement is no longer drawn, on its way to the far end unseen.
    void hideInTunnel();
    void watchGo();
    // What a vehicle shows of itself, without the zone that reaches behind it.
    [[nodiscard]] static const DisplayObject& drawn(const DisplayObject& vehicle);
    // How much of a vehicle's width is seen, on the screen and outside the tunnel.
    [[nodiscard]] double seenWidth(const DisplayObject& vehicle) const;
    // The same of a vehicle drawn in that box on the stage.
    [[nodiscard]] double seenWidth(const Rect& seen) const;
    // Still on its way, without a ticket.
    [[nodiscard]] bool waiting(const DisplayObject& vehicle) const;
    // All of it is seen, on the screen and outside the tunnel: only such a vehicle is answered.
    [[nodiscard]] bool wholeOnScreen(const DisplayObject& vehicle) const;
    // The middle of what is seen of a vehicle's body, or just under the child who rides it: where a wrong ticket's
    // cross goes.
    [[nodiscard]] Rect bodyMiddle(DisplayObject& vehicle) const;
    // The hint that has just opened beside Kevin's head points its tail at the corner of his mouth.
    void tailToMouth();

    Ref<MovieClip> character;
    Ref<MovieClip> mouth;
    // The last hint whose tail has been turned to his mouth.
    Ref<DisplayObject> hintAimed;
    Ref<DisplayObject> ticket;
    // The ticket in Kevin's hand, and the pale copy of it that the hint carries.
    Ref<DisplayObject> heldTicket;
    Ref<MovieClip> carried;
    Owner hintWatch;
    Owner tailWatch;
    bool hintGiven = false;
    Seconds watchedUntil{0};
    Owner leaveWatch;
    Owner tunnelWatch;
    // Those that have begun to leave: each is looked after once.
    std::vector<const DisplayObject*> leaving;
    // Those that stand, and until when.
    std::map<const DisplayObject*, Seconds> standsUntil;
    int wrecksSent = 0;
};

class TransportationsCompController : public GameController<TransportationsCompView, TransportationsCompModel> {
public:
    TransportationsCompController();

private:
    void startDisplayingItems() override;
};

}  // namespace kz
