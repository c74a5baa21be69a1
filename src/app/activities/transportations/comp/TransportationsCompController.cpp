#include "app/activities/transportations/comp/TransportationsCompController.h"

#include "app/activities/transportations/Traffic.h"

#include "app/activities/DecorSize.h"
#include "app/activities/KivoBubble.h"
#include "app/activities/PersonRig.h"

#include <algorithm>

#include "app/model/constants/Constants.h"
#include "app/sound/SoundManager.h"
#include "app/utils/Misc.h"
#include "app/utils/ResolutionTools.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/Stage.h"

namespace kz {
namespace {

using ResolutionTools::posX;

// The lane of each plan's vehicles: the train runs on the rails of lane 3 and the boat on the water of lane 2, each
// the other's wreck's lane.
constexpr std::array<int, 5> laneOfPlan{0, 1, 3, 2, 4};

// Seconds a design unit: level 1 runs faster. Slow enough that a vehicle stays some five seconds on a 16:9 screen, and
// four on a 4:3 one, so that a ticket can be carried to it and seen handed over.
constexpr double secondsPerUnit(int level) {
    return level == 1 ? 0.0042 : 0.0048;
}

// A vehicle given the wrong ticket waits while its cross shows, so that the cross stays beside it; one given its ticket
// waits while its star shows, so that the star never lands on the rider who moves on under it.
constexpr Seconds wrongTicketWait = 700ms;
constexpr Seconds ticketShownWait = 700ms;
// The hand that shows the ticket taken from Kevin's hand carries it up to the road, in design units, where no vehicle
// is there to lead it to.
constexpr Point ticketHintWay{-190, -200};
// From when the hand shows until it lets the ticket go.
constexpr Seconds hintReaches = 1050ms;
// At level 1, a child who has done nothing for this long is shown again how to give a ticket.
constexpr Seconds idleHintAfter = 9s;
// How much the copy of the ticket that the hint's hand carries shows.
constexpr double ghostTicketAlpha = 0.6;
// The room kept between two vehicles of one lane, in design units: the next one sets off no nearer behind the last.
constexpr double laneGap = 40;
// Off the screen's edge by so much, in design units, a vehicle sets off and leaves.
constexpr double offScreen = 8;
// A vehicle is asked for only while all of it is on the screen and it has most of its way across still ahead.
constexpr double askedBefore = 0.45;
// How long Kevin turns to look after a vehicle that leaves at level 1, and back again, and how far his head turns.
constexpr Seconds watchTurn = 250ms;
constexpr double watchTilt = 6;
// How long Kevin looks puzzled after the vehicle that he asked for as it gets away without its ticket.
constexpr Seconds missedLook = 1s;
// The share of the screen's width that the traffic already under way as the game opens fills by the countdown's end.
constexpr double keptUnderWay = 0.9;
// How far under what a child rides the middle of a wrong ticket's cross goes, in design units: half the cross's height,
// so that it lies wholly below the child's feet.
constexpr double crossUnderRider = 19;

// It bounces on its wheels as it goes, as one picture: the rider and all that it is drawn of move together.
void rollOn(MovieClip& anim) {
    anim.gotoAndPlay(2);
    if (auto* ride = anim.find("ride")) ride->cacheAsBitmap = true;
}

}  // namespace

TransportationsCompModel::TransportationsCompModel() : StreamModel(transportationsStream, {}), roadLeft({}) {}

void TransportationsCompModel::setLanes(const std::vector<std::vector<std::string>>& lanes) {
    for (std::size_t plan = 0; plan < planVehicles.size(); ++plan) planVehicles[plan] = lanes.at(laneOfPlan[plan]);
    roadLeft = DrawPool<>(planVehicles[1]);
}

std::span<const std::string> TransportationsCompModel::vehiclesOf(int plan) const {
    return planVehicles.at(plan);
}

int TransportationsCompModel::nextPlan() {
    if (plansLeft.empty()) plansLeft.assign(transportationsPlans.begin(), transportationsPlans.end());
    const int plan = plansLeft.front();
    plansLeft.erase(plansLeft.begin());
    return plan;
}

void TransportationsCompModel::init() {
    StreamModel::init();
    // Once the controller has connected the view.
    later([this] { sendUnderWay(); });
}

void TransportationsCompModel::sendUnderWay() {
    const Seconds between = level == 1 ? rules.firstLevelInterval : rules.interval;
    const Seconds first = rules.firstAfter.value_or(between);
    // The furthest on first, as they would have set off, each a launch before the next and the last a launch before
    // the timer's first.
    for (int ahead = underWay ? underWay(between) : 0; ahead > 0; --ahead) {
        setOffEarlier = between * ahead - first;
        sendThing();
    }
    setOffEarlier = 0s;
}

std::string TransportationsCompModel::drawThing() {
    // A lost target comes back out of turn.
    const std::vector<std::string> seen = onScene ? onScene() : std::vector<std::string>{};
    const auto isSeen = [&](const std::string& vehicle) { return std::ranges::count(seen, vehicle) > 0; };
    // It waits while another of its kind is still seen.
    if (targetIsComingBack() && !isSeen(currentItem())) return targetComingBack();
    const int plan = nextPlan();
    if (plan == 1) {
        std::string drawn = roadLeft.drawExcept(seen);
        return isSeen(drawn) ? "" : drawn;
    }
    std::vector<std::string> free;
    std::ranges::copy_if(planVehicles.at(plan), std::back_inserter(free),
                         [&](const auto& one) { return !isSeen(one); });
    return free.empty() ? "" : Random::pick(free);
}

std::string TransportationsCompModel::drawDecoy() {
    return std::string(transportationsStream.decoy) + std::to_string(nextPlan());
}

TransportationsCompView::TransportationsCompView()
    : DropView(Aim::pointer), character(ui->child("character")), ticket(ui->child("ticket")) {
    newTargetCutsOff = true;
    startSounds(1, {"drag", "sfx_subway", "sfx_motorbike", "sfx_bicycle", "sfx_boat", "sfx_helicopter", "sfx_train",
                    "sfx_plane", "sfx_board", "sfx_road"});
    // It comes out of the ticket man's hand when he is pressed, and follows the finger over the vehicles.
    ticket->removeFromParent();
    offer(character);
    // The country never changes: as one picture, it is copied under the traffic that crosses it rather than blended
    // layer by layer, its villages, trees, flowers and paths each in turn.
    ui->child("room").cacheAsBitmap = true;
    // He stands on the pavement in front of the stone end at (938, 738) at 0.68 of the rig's size.
    mouth = Ref<MovieClip>(&addMouthForLipSync(mouthOfPerson({938, 738}, 0.68), 0.75));
    Runtime::current().enterFrame.add(&tailWatch, [this] { tailToMouth(); });
    Runtime::current().enterFrame.add(&tunnelWatch, [this] { hideInTunnel(); });
    // The ticket in his hand does not look as if it could be carried: a hand shows it taken and carried.
    std::vector<DisplayObject*> held;
    Misc::collectShown(*character, {"heldTicket"}, held);
    if (held.empty()) return;
    heldTicket = Ref<DisplayObject>(held.front());
    Runtime::current().enterFrame.add(&hintWatch, [this] { carryWithHint(); });
    Runtime::current().enterFrame.add(&leaveWatch, [this] { watchLeaving(); });
}

bool TransportationsCompView::remindOfTicket(DragHint& hand) {
    auto* layer = activityInterface->find<Sprite>("marks");
    if (layer && layer->find<MovieClip>("dragHint")) return false;
    // To a vehicle that takes a ticket, in view; none such, and it waits for one.
    const std::vector<std::string> whole = wholeInView();
    if (whole.empty()) return false;
    leadHintTo(whole.front(), &hand);
    hintWatch.cancelAll();
    Runtime::current().enterFrame.add(&hintWatch, [this] { carryWithHint(); });
    return true;
}

void TransportationsCompView::onCountdownFinished() {
    if (level == 1) remindHowToDrag(idleHintAfter, [this](DragHint& hand) { return remindOfTicket(hand); });
    // At level 1 the hand carries the ticket to a vehicle that takes it; later, to the one Kevin asks for.
    if (level > 1 && target().empty()) return;
    const std::vector<std::string> whole = wholeInView();
    leadHintTo(level > 1 ? target() : whole.empty() ? "" : whole.front());
}

void TransportationsCompView::leadHintTo(const std::string& key, DragHint* again) {
    // Asked for during the countdown, it is led to once play begins, from where it is then.
    if (!heldTicket || (hintGiven && !again) || !isPlaying()) return;
    hintGiven = true;
    auto* layer = activityInterface->find<Sprite>("marks");
    const auto vehicle = std::ranges::find_if(zones, [&](const Ref<DisplayObject>& zone) { return zone->name == key; });
    const auto show = [&](Point way) {
        if (!again) return showHowToDrag(heldTicket, way);
        if (layer) again->show(*layer, heldTicket, way);
    };
    if (!layer || vehicle == zones.end()) return show(ticketHintWay);
    // Where it will be when the hand, which takes a second to come and slide, gets there.
    const Sprite& lane = *(*vehicle)->parent();
    Point ahead = lane.globalToLocal(drawn(**vehicle).stageBounds().center());
    // Units of the scene a design unit, exactly: one is a whole number of them.
    const double unit = posX(1000.0) / 1000.0;
    ahead.x += unit * hintReaches.count() / secondsPerUnit(level);
    const Point to = layer->globalToLocal(lane.localToGlobal(ahead));
    const Point from = layer->globalToLocal(heldTicket->stageBounds().center());
    show((to - from) * (1 / unit));
}

void TransportationsCompView::carryWithHint() {
    auto* layer = activityInterface->find<Sprite>("marks");
    auto* hand = layer ? layer->find<MovieClip>("dragHint") : nullptr;
    if (!hand) {
        // The hint is over: once it has begun, or the child has dragged before it came.
        if (carried || hintGiven) {
            if (carried) carried->removeFromParent();
            carried = Ref<MovieClip>();
            hintWatch.cancelAll();
        }
        return;
    }
    // While the hand presses and slides, a pale copy of the ticket goes with it, held by its corner; Kevin keeps his
    // own in his hand, for the child to take.
    const bool pressing = hand->currentLabel() == "down";
    if (!carried) {
        // Over the scene, under the hand.
        carried = getClip("ticket");
        carried->setTouchEnabled(false);
        ui->addChild(carried);
    }
    carried->visible = pressing;
    carried->alpha = hand->alpha * ghostTicketAlpha;
    carried->setPosition(ui->globalToLocal(layer->localToGlobal(hand->position())) -
                         ResolutionTools::pos(Point{20, 10}));
}

void TransportationsCompView::tailToMouth() {
    // The bubble in its own place beside his head has its tail end at his mouth.
    const auto* place = ui->find<Sprite>("hint");
    if (!place || !mouth) return;
    for (const Ref<DisplayObject>& child : place->children()) {
        auto* bubble = dynamic_cast<KivoBubble*>(child.get());
        if (!bubble || child == hintAimed) continue;
        hintAimed = child;
        bubble->sayFrom(mouth->localToGlobal({}), false, mouth->stageBounds());
    }
}

void TransportationsCompView::askFor(const std::string& key) {
    updateNewItem(key);
    leadHintTo(key);
    // Kevin asks for it: his mouth moves with the word, also when it is asked after the countdown.
    if (level > 1 && isPlaying()) SoundManager::startComputingSound("activity-" + key);
}

std::vector<std::vector<std::string>> TransportationsCompView::vehiclesByLane() const {
    std::vector<std::vector<std::string>> lanes;
    for (std::size_t lane = 0; lane < laneOfPlan.size(); ++lane) {
        lanes.push_back(trafficVehicles(*ui, "lanes", "plan" + std::to_string(lane)));
    }
    return lanes;
}

std::vector<Rect> TransportationsCompView::movingThingsWays() const {
    std::vector<Rect> ways;
    if (target().empty()) return ways;
    const auto* lane = ui->find<Sprite>(laneOf(target()));
    if (!lane) return ways;
    const double width = stage().size().width;
    for (const Ref<DisplayObject>& vehicle : lane->children()) {
        const Rect seen = drawn(*vehicle).stageBounds();
        if (!seen.isEmpty()) ways.push_back({0, seen.y, width, seen.height});
    }
    return ways;
}

std::string TransportationsCompView::laneOf(const std::string& thing) const {
    if (transportationsStream.isDecoy(thing)) return "plan" + thing.substr(std::string_view("carcass").size());
    return trafficEntry(*ui, "lanes", thing, "plan1");
}

Ref<DisplayObject> TransportationsCompView::standIn(DisplayObject&) {
    // Held by a corner, so that the finger shows where it goes.
    ticket->setPosition(ResolutionTools::pos(Point{30, 20}));
    return ticket;
}

void TransportationsCompView::pickedUp(DisplayObject&) {
    SoundManager::play("drag");
}

Rect TransportationsCompView::inLane(const DisplayObject& vehicle) {
    const Rect seen = drawn(vehicle).stageBounds();
    const Sprite& lane = *vehicle.parent();
    const Point from = lane.globalToLocal(seen.topLeft());
    const Point to = lane.globalToLocal({seen.x + seen.width, seen.y + seen.height});
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

int TransportationsCompView::underWay(Seconds between) const {
    // They are sent as the countdown begins.
    const Seconds start = countdownLeft();
    const double unit = posX(1000.0) / 1000.0;
    const double width = stage().size().width / std::abs(ui->stageMatrix().a);
    // Most of the way across the screen by then, in the units of the scene.
    const double way = keptUnderWay * width;
    const double seconds = way / unit * secondsPerUnit(level) - start.count();
    if (seconds <= 0) return 0;
    return static_cast<int>(seconds / between.count());
}

void TransportationsCompView::addNewVehicle(const std::string& name, Seconds headStart) {
    const Ref<MovieClip> vehicle = getClip(name);
    vehicle->name = name;
    const bool wreck = transportationsStream.isDecoy(name);
    if (!wreck) {
        MovieClip& anim = vehicle->child("anim");
        anim.child("ticket").visible = false;
        rollOn(anim);
    } else if (MovieClip& kind = vehicle->child("wreck"); kind.totalFrames() > 1) {
        // The road's old vehicles take turns, so that no two that follow each other look alike.
        kind.gotoAndStop(1 + (wrecksSent++ % kind.totalFrames()));
    }
    Sprite& lane = ui->child(laneOf(name));
    lane.addChild(vehicle);
    // From just beyond the left edge of this screen, so that on a narrow one it is in view as soon as on a wide one,
    // or as far on as it would be had it set off `headStart` before; for the one asked for that has left without its
    // ticket, ahead of those that cross it and are not in view yet, of its lane or of another, so that it is soon in
    // view again; and well behind the last one that crosses it and is seen, so that neither hides the other.
    const bool back = name == target();
    const double screenLeft = lane.globalToLocal({0, 0}).x;
    const double unit = posX(1000.0) / 1000.0;
    double front = screenLeft - posX(offScreen) + unit * headStart.count() / secondsPerUnit(level);
    const auto isUnseen = [&](const DisplayObject& other) {
        const Rect seen = inLane(other);
        return seen.x + seen.width < screenLeft;
    };
    std::vector<Ref<MovieClip>> unseen;
    for (const Ref<MovieClip>& other : crossing(*vehicle)) {
        if (other == vehicle) continue;
        if (back && isUnseen(*other)) {
            unseen.push_back(other);
        } else {
            front = std::min(front, inLane(*other).x - posX(laneGap));
        }
    }
    // Those that it goes ahead of fall back, and so do those not in view that cross them, so that none runs into
    // another of its lane that it left room for.
    for (std::size_t next = 0; next < unseen.size(); ++next) {
        for (const Ref<MovieClip>& other : crossing(*unseen[next])) {
            if (other != vehicle && isUnseen(*other) && std::ranges::find(unseen, other) == unseen.end())
                unseen.push_back(other);
        }
    }
    const Rect seen = inLane(*vehicle);
    vehicle->x += front - (seen.x + seen.width);
    // One that sets off as the countdown ends would be cut by the screen's edge when play begins: it sets off further
    // back, so that it is still wholly off the screen then and comes into view as play runs.
    if (countdownLeft() > 0s) {
        const double way = unit * countdownLeft().count() / secondsPerUnit(level);
        const Rect setOff = inLane(*vehicle);
        const double left = setOff.x + way;
        const double right = left + setOff.width;
        if (right > screenLeft && left < screenLeft) vehicle->x -= right - screenLeft + posX(offScreen);
    }
    // Those that it goes ahead of follow it in their order, the one furthest ahead first.
    std::ranges::sort(unseen, [](const auto& one, const auto& other) { return inLane(*one).x > inLane(*other).x; });
    double rear = inLane(*vehicle).x;
    for (const Ref<MovieClip>& behind : unseen) {
        const Rect was = inLane(*behind);
        behind->x += std::min(0.0, rear - posX(laneGap) - (was.x + was.width));
        rear = inLane(*behind).x;
        killTweens(behind);
        driveOn(behind);
    }
    zones.push_back(vehicle);
    // Behind one that stands, showing its ticket or its cross, it waits as long as that one still does, so that it
    // does not run into it.
    Seconds wait{0};
    for (const Ref<MovieClip>& other : crossing(*vehicle)) {
        const auto stands = standsUntil.find(other.get());
        if (other != vehicle && stands != standsUntil.end()) wait = std::max(wait, stands->second - now());
    }
    driveOn(vehicle, wait);
    if (wreck) return;
    SoundManager::play(trafficEntry(*ui, "launchSounds", name, "sfx_road"), false, 0.5);
}

void TransportationsCompView::driveOn(const Ref<MovieClip>& vehicle, Seconds wait) {
    // To just beyond the right edge of the screen, at the level's speed, from wherever it is, so that none drives on
    // unseen while a child is asked for one of its kind: one that is asked for and leaves comes back at once.
    const Sprite& lane = *vehicle->parent();
    const double right = lane.globalToLocal({1.0 * stage().size().width, 0}).x + posX(offScreen);
    const double end = vehicle->x + right - inLane(*vehicle).x;
    const Seconds time(secondsPerUnit(level) * (end - vehicle->x) / posX(1.0));
    auto* anim = vehicle->find<MovieClip>("anim");
    // One that stands still stops bouncing on its wheels.
    if (anim && wait > 0s) anim->gotoAndStop(1);
    if (wait > 0s) {
        standsUntil[vehicle.get()] = now() + wait;
    } else {
        standsUntil.erase(vehicle.get());
    }
    tween(vehicle, time)
        .delay(wait)
        .x(end)
        .ease(Ease::linear)
        .onStart([anim = Ref<MovieClip>(anim), wait] {
            if (anim && wait > 0s) rollOn(*anim);
        })
        .then([this, vehicle] { arrived(vehicle); });
}

double TransportationsCompView::seenWidth(const DisplayObject& vehicle) const {
    return seenWidth(drawn(vehicle).stageBounds());
}

double TransportationsCompView::seenWidth(const Rect& seen) const {
    double right = std::min(seen.x + seen.width, 1.0 * stage().size().width);
    // What runs under the pavement is hidden beyond the tunnel's mouth.
    const Rect tunnel = ui->child("tunnel").stageBounds();
    if (seen.y + seen.height > tunnel.y + tunnel.height / 2) right = std::min(right, tunnel.x);
    return std::max(0.0, right - std::max(seen.x, 0.0));
}

std::vector<std::string> TransportationsCompView::wholeInView() const {
    const Size screen = stage().size();
    // Of those seen whole, the one furthest behind, which the child has the longest time to find.
    std::string furthestBehind;
    double behind = screen.width;
    // Asked during the countdown, it is judged where it will be when play begins, as it drives on meanwhile.
    const double unit = posX(1000.0) / 1000.0;
    const double countdownWay = unit * countdownLeft().count() / secondsPerUnit(level);
    for (const Ref<DisplayObject>& zone : zones) {
        if (transportationsStream.isDecoy(zone->name)) continue;
        const Sprite& lane = *zone->parent();
        Rect seen = drawn(*zone).stageBounds();
        seen.x += lane.localToGlobal({countdownWay, 0}).x - lane.localToGlobal({0, 0}).x;
        const bool whole = seenWidth(seen) >= seen.width && seen.y >= 0 && seen.y + seen.height <= screen.height &&
                           seen.x + seen.width <= screen.width * askedBefore;
        if (whole && seen.x < behind) {
            behind = seen.x;
            furthestBehind = zone->name;
        }
    }
    if (furthestBehind.empty()) return {};
    return {furthestBehind};
}

void TransportationsCompView::arrived(const Ref<MovieClip>& vehicle) {
    vehicle->removeFromParent();
    standsUntil.erase(vehicle.get());
    const bool unticketed = std::erase(zones, Ref<DisplayObject>(vehicle)) > 0;
    std::erase(leaving, vehicle.get());
    if (!unticketed || transportationsStream.isDecoy(vehicle->name)) return;
    vehicleHasBeenRemoved.dispatch(vehicle->name, false);
}

void TransportationsCompView::watchLeaving() {
    // The first time that a vehicle still without its ticket reaches the right edge of the screen, or the tunnel's
    // mouth under the pavement: at level 1 any, later the one asked for.
    const Rect tunnel = ui->child("tunnel").stageBounds();
    for (const Ref<DisplayObject>& zone : zones) {
        if (transportationsStream.isDecoy(zone->name) || std::ranges::count(leaving, zone.get()) > 0) continue;
        if (level > 1 && zone->name != target()) continue;
        const Rect seen = drawn(*zone).stageBounds();
        const bool underground = seen.bottom() > tunnel.y + tunnel.height / 2;
        if (seen.right() < (underground ? tunnel.x : stage().size().width)) continue;
        leaving.push_back(zone.get());
        watchGo();
        // The one he asked for gets away: he looks after it, a little puzzled, blaming no one.
        if (level > 1 && isPlaying()) showMood(Mood::puzzled, nullptr, missedLook);
    }
}

void TransportationsCompView::hideInTunnel() {
    // Behind the stone end, from its left edge on, nothing of it is seen: it would only be painted over again.
    const Rect tunnel = ui->child("tunnel").stageBounds();
    for (int lane = 0; lane < std::ssize(laneOfPlan); ++lane) {
        for (const Ref<DisplayObject>& vehicle : ui->child("plan" + std::to_string(lane)).children()) {
            const Rect seen = drawn(*vehicle).stageBounds();
            if (seen.bottom() > tunnel.y + tunnel.height / 2 && seen.x >= tunnel.x) vehicle->alpha = 0;
        }
    }
}

void TransportationsCompView::watchGo() {
    // A vehicle that leaves without its ticket counts for nothing: Kevin only looks after it, to the right where it
    // goes, and back.
    // Deep in his drawing.
    std::vector<DisplayObject*> gazes, heads;
    Misc::collectShown(*character, {"gaze"}, gazes);
    Misc::collectShown(*character, {"head"}, heads);
    if (gazes.empty() || heads.empty() || now() < watchedUntil) return;
    DisplayObject* gaze = gazes.front();
    DisplayObject* head = heads.front();
    watchedUntil = now() + watchTurn * 4;
    const Ref<DisplayObject> eyes(gaze), face(head);
    tween(eyes, watchTurn).x(14).ease(Ease::quadOut).then([this, eyes] {
        tween(eyes, watchTurn).delay(watchTurn * 2).x(0).ease(Ease::quadInOut);
    });
    // His head turns at once, as a mood turns it: turned slowly by a few degrees, it would be drawn afresh in each
    // frame. It turns back halfway through his eyes' way back, unless a mood has turned it meanwhile.
    face->rotation = watchTilt;
    after(watchTurn * 3 + watchTurn / 2, [face] {
        if (face->rotation == watchTilt) face->rotation = 0;
    });
}

bool TransportationsCompView::fits(const DisplayObject&, const DisplayObject& vehicle) const {
    return level == 1 ? !transportationsStream.isDecoy(vehicle.name) : vehicle.name == target();
}

void TransportationsCompView::hoverChanged(DisplayObject& vehicle, bool hovered) {
    auto* anim = dynamic_cast<MovieClip&>(vehicle).find<MovieClip>("anim");
    if (!anim) return;
    // It waits for its ticket, still, while it goes on moving.
    hovered ? anim->gotoAndStop(1) : rollOn(*anim);
}

bool TransportationsCompView::waiting(const DisplayObject& vehicle) const {
    return std::ranges::any_of(zones, [&](const Ref<DisplayObject>& zone) { return zone.get() == &vehicle; });
}

const DisplayObject& TransportationsCompView::drawn(const DisplayObject& vehicle) {
    // Its zone reaches far behind it; the vehicle itself, or the wreck's picture, is what the marks go beside.
    const auto& clip = dynamic_cast<const MovieClip&>(vehicle);
    if (const auto* anim = clip.find<MovieClip>("anim")) return *anim;
    if (const auto* wreck = clip.find<MovieClip>("wreck")) return *wreck;
    return vehicle;
}

bool TransportationsCompView::wholeOnScreen(const DisplayObject& vehicle) const {
    // A pixel's slack, for a vehicle that stands on the screen's edge.
    return seenWidth(vehicle) >= drawn(vehicle).stageBounds().width - 1;
}

void TransportationsCompView::droppedRight(DisplayObject&, DisplayObject& vehicle) {
    // One that left the scene as the ticket came down has been reported gone already; one cut by the screen's edge
    // takes no ticket, as it takes no wrong one.
    if (!isPlaying() || !waiting(vehicle) || !wholeOnScreen(vehicle)) return;
    if (level == 1) sayWord(vehicle.name);
    onGoodAnswer(drawn(vehicle));
    reactHeadWhole(*character, "goodAnswer", personFaceTime);
    auto& ticketed = dynamic_cast<MovieClip&>(vehicle);
    ticketed.child("anim.ticket").visible = true;
    // It has its ticket, and takes no other. It shows it, standing, and drives on.
    std::erase(zones, Ref<DisplayObject>(vehicle));
    standWithThoseBehind(ticketed, ticketShownWait);
    vehicleHasBeenRemoved.dispatch(vehicle.name, true);
}

Rect TransportationsCompView::bodyMiddle(DisplayObject& vehicle) const {
    const Rect seen = drawn(vehicle).stageBounds();
    // Its part on the screen and outside the tunnel, so that the cross is not pushed to the screen's edge.
    const double left = std::max(seen.x, 0.0);
    const double right = left + seenWidth(vehicle);
    // So small that the cross goes on its middle.
    Point middle{(left + right) / 2, seen.center().y};
    // A child rides the bike, the skates or the skateboard, all of whose height it fills: the cross goes just under
    // what it rides, clear of the child's face and of the rest of the child.
    std::vector<DisplayObject*> heads;
    Misc::collectShown(vehicle, {"head"}, heads);
    if (!heads.empty()) middle.y = seen.bottom() + ResolutionTools::posY(crossUnderRider);
    return {middle.x - 1, middle.y - 1, 2, 2};
}

void TransportationsCompView::droppedWrong(DisplayObject&, DisplayObject& vehicle) {
    if (!isPlaying() || !waiting(vehicle)) return;
    // A vehicle cut by the screen's edge or by the tunnel's mouth is not answered: where only the zone that trails it
    // is left on the screen, the ticket fell on the empty road or on the wall, and where part of it is, the cross
    // would hang on the screen's edge.
    if (!wholeOnScreen(vehicle)) return;
    onWrongAnswer(bodyMiddle(vehicle));
    reactHeadWhole(*character, "wrongAnswer", personFaceTime);
    standWithThoseBehind(dynamic_cast<MovieClip&>(vehicle), wrongTicketWait);
}

std::vector<Ref<MovieClip>> TransportationsCompView::crossing(const DisplayObject& vehicle) const {
    // Lanes whose pictures share a fifth of the height of the smaller one: the train's chimney reaches into what
    // flies, the boat's sail into the rails, the bus's roof into the river.
    const Rect mine = drawn(vehicle).stageBounds();
    std::vector<Ref<MovieClip>> found;
    for (int lane = 0; lane < std::ssize(laneOfPlan); ++lane) {
        const Sprite& group = ui->child("plan" + std::to_string(lane));
        for (const Ref<DisplayObject>& other : group.children()) {
            const Rect theirs = drawn(*other).stageBounds();
            const double shared = std::min(mine.y + mine.height, theirs.y + theirs.height) - std::max(mine.y, theirs.y);
            if (&group == vehicle.parent() || shared > 0.2 * std::min(mine.height, theirs.height)) {
                found.emplace_back(&dynamic_cast<MovieClip&>(*other));
            }
        }
    }
    return found;
}

std::vector<std::string> TransportationsCompView::onScene() const {
    std::vector<std::string> names;
    for (int lane = 0; lane < std::ssize(laneOfPlan); ++lane) {
        for (const Ref<DisplayObject>& vehicle : ui->child("plan" + std::to_string(lane)).children()) {
            names.push_back(vehicle->name);
        }
    }
    return names;
}

void TransportationsCompView::standWithThoseBehind(MovieClip& vehicle, Seconds wait) {
    // Those behind it that cross it wait as long, so that none runs into it or over it and each stays whole in view.
    // The lanes start at one left edge, so that their places compare.
    // Each that stands holds up those behind it in turn: a car that stands as it crosses the train that took a wrong
    // ticket holds up the truck behind it on the road, which does not cross the train.
    std::vector<Ref<MovieClip>> standing{Ref<MovieClip>(&vehicle)};
    for (std::size_t held = 0; held < standing.size(); ++held) {
        const Ref<MovieClip> ahead = standing.at(held);
        for (const Ref<MovieClip>& other : crossing(*ahead)) {
            if (inLane(*other).x < inLane(*ahead).x && std::ranges::count(standing, other) == 0) {
                standing.push_back(other);
            }
        }
    }
    for (const Ref<MovieClip>& one : standing) {
        killTweens(one);
        driveOn(one, wait);
    }
}

TransportationsCompController::TransportationsCompController() {
    model->setLanes(view->vehiclesByLane());
    model->reachable = [view = view.get()] { return view->wholeInView(); };
    model->onScene = [view = view.get()] { return view->onScene(); };
    model->underWay = [view = view.get()](Seconds between) { return view->underWay(between); };
    model->newThingToAdd.add(view.get(), [view = view.get(), model = model.get()](const std::string& name) {
        view->addNewVehicle(name, model->headStart());
    });
    view->vehicleHasBeenRemoved.add(model.get(), &StreamModel::removeThing);
}

void TransportationsCompController::startDisplayingItems() {
    model->newItem.add(view.get(), &TransportationsCompView::askFor);
    if (model->level > 1) model->setNewItem();
}

}  // namespace kz
