#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "app/activities/KivoBubble.h"
#include "app/activities/PersonRig.h"
#include "app/activities/transportations/comp/TransportationsCompController.h"
#include "app/model/account/AccountManager.h"
#include "app/utils/Misc.h"
#include "app/utils/ResolutionTools.h"
#include "drive/Driver.h"
#include "players/Players.h"
#include "runtime/core/Owner.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "support/AppTest.h"
#include "support/Marks.h"
#include "support/Reminders.h"
#include "support/RuntimeTest.h"

namespace kz {
namespace {

using testing::ElementsAreArray;

// The vehicles of each lane, lane 0 first, as a scene may have them.
const std::vector<std::vector<std::string>> lanes{
    {"subway"}, {"bike", "roller_skates", "car", "bus"}, {"boat"}, {"train"}, {"helicopter", "plane"}};

class TransportationsCompModelTest : public RuntimeTest {
protected:
    TransportationsCompModel& start(int level) {
        AccountManager::currentActivityLevel = level;
        model = make<TransportationsCompModel>();
        model->setLanes(lanes);
        model->newThingToAdd.add(this, [this](const std::string& thing) { sent.push_back(thing); });
        model->newItem.add(this, [this](const std::string& target) { targets.push_back(target); });
        model->init();
        return *model;
    }

    // The plan whose turn sent a thing: a wreck's number, or the plan that lists the vehicle.
    [[nodiscard]] int planOf(const std::string& thing) const {
        if (transportationsStream.isDecoy(thing)) return std::stoi(thing.substr(7));
        for (int plan = 0; plan < 5; ++plan) {
            if (std::ranges::count(model->vehiclesOf(plan), thing) > 0) return plan;
        }
        throw std::logic_error("no plan sends " + thing);
    }

    [[nodiscard]] std::vector<int> plans(std::size_t from = 0) const {
        std::vector<int> found;
        for (std::size_t launch = from; launch < sent.size(); ++launch) found.push_back(planOf(sent[launch]));
        return found;
    }

    Ref<TransportationsCompModel> model;
    std::vector<std::string> sent, targets;
};

// The cycle of plans, twice and a bit.
std::vector<int> cycle(std::size_t length) {
    std::vector<int> plans;
    while (plans.size() < length) plans.push_back(transportationsPlans.at(plans.size() % transportationsPlans.size()));
    return plans;
}

TEST_F(TransportationsCompModelTest, TheLanesTakeTurnsAndTheRoadBringsItsVehiclesOnceEachBeforeAnyAgain) {
    start(2);
    runFor(200ms + 20 * 1400ms);
    ASSERT_EQ(sent.size(), 21U);
    EXPECT_THAT(plans(), ElementsAreArray(cycle(21)));
    // The rails' turn sends the train, which runs in lane 3, and the water's the boat of lane 2.
    EXPECT_THAT(model->vehiclesOf(2), ElementsAreArray({"train"}));
    EXPECT_THAT(model->vehiclesOf(3), ElementsAreArray({"boat"}));
    std::vector<std::string> road;
    std::ranges::copy_if(sent, std::back_inserter(road),
                         [this](const std::string& thing) { return planOf(thing) == 1; });
    EXPECT_EQ(std::set(road.begin(), road.begin() + 4).size(), 4U);
}

TEST_F(TransportationsCompModelTest, ATargetThatLeavesWithoutItsTicketSetsOffAgainAtOnceOutOfTurn) {
    start(3);
    runFor(200ms + 2 * 1400ms);
    model->setNewItem();
    ASSERT_EQ(targets.size(), 1U);
    const std::string target = targets.back();
    model->removeThing(target, false);
    const std::size_t before = sent.size();
    // It sets off again at once, not at the next tick, so that what is asked is soon on the scene again.
    runFor(50ms);
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_EQ(sent[before], target);
    runFor(3 * 1400ms - 50ms);
    ASSERT_EQ(sent.size(), before + 4);
    EXPECT_EQ(model->currentItem(), target);
    // The turns go on where they were.
    std::vector<int> expected = cycle(before + 3);
    expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(before), planOf(target));
    EXPECT_THAT(plans(), ElementsAreArray(expected));

    // Given its ticket, the next target comes half a second later, among the vehicles on the scene.
    model->removeThing(target, true);
    runFor(400ms);
    EXPECT_EQ(targets.size(), 1U);
    runFor(200ms);
    ASSERT_EQ(targets.size(), 2U);
    EXPECT_THAT(model->onStage(), testing::Contains(targets.back()));
}

TEST_F(TransportationsCompModelTest, AtLevelOneTwoLaunchesInThreeAreWrecksOfThePlanWhoseTurnItIs) {
    start(1);
    runFor(200ms + 299 * 1000ms);
    ASSERT_EQ(sent.size(), 300U);
    EXPECT_THAT(plans(), ElementsAreArray(cycle(300)));
    const auto wrecks =
        std::ranges::count_if(sent, [](const std::string& thing) { return transportationsStream.isDecoy(thing); });
    EXPECT_GT(wrecks, 170);
    EXPECT_LT(wrecks, 230);
    EXPECT_EQ(model->onStage().size(), 300U - wrecks);
}

// No vehicle sets off while one of its kind is on the scene, the target coming back included: that turn passes.
TEST_F(TransportationsCompModelTest, NoVehicleComesWhileOneOfItsKindIsOnTheScene) {
    std::vector<std::string> scene;
    AccountManager::currentActivityLevel = 3;
    model = make<TransportationsCompModel>();
    model->setLanes(lanes);
    model->onScene = [&] { return scene; };
    model->newThingToAdd.add(this, [&](const std::string& thing) {
        EXPECT_EQ(std::ranges::count(scene, thing), 0) << thing << " came while one was on the scene";
        sent.push_back(thing);
        scene.push_back(thing);
    });
    model->init();
    runFor(200ms + 15 * 1400ms);
    // Each of the lanes of one vehicle sent it once, the air both of its own, the road four: then their turns pass.
    EXPECT_EQ(sent.size(), 9U);
    EXPECT_EQ(std::set(sent.begin(), sent.end()).size(), sent.size());

    // The target leaves without its ticket while a ticketed one of its kind still drives off: it waits for that one.
    model->setNewItem();
    const std::string target = model->currentItem();
    model->removeThing(target, false);
    runFor(3 * 1400ms);
    EXPECT_EQ(std::ranges::count(sent, target), 1);
    std::erase(scene, target);
    runFor(1400ms);
    EXPECT_EQ(std::ranges::count(sent, target), 2);
}

class TransportationsCompGameTest : public AppTest {};

// A ticket given to the wrong vehicle counts an error and leaves the target asked for; a wreck takes no ticket.
TEST_F(TransportationsCompGameTest, WrongTicketsCountAnErrorAndTheTargetStays) {
    startGame(launch({.machine = {.edition = "spanish"}}), "transportations", "comp", 2);
    auto& view = dynamic_cast<TransportationsCompView&>(*runningGame()->aview);
    ASSERT_TRUE(app->waitUntil([&] { return !view.target().empty(); }));
    EXPECT_TRUE(view.laneOf("train") == "plan3" && view.laneOf("boat") == "plan2");
    EXPECT_TRUE(view.laneOf("carcass2") == "plan2" && view.laneOf("carcass3") == "plan3");
    EXPECT_TRUE(view.laneOf("helicopter") == "plan4" && view.laneOf("subway") == "plan0");
    EXPECT_EQ(view.laneOf("truck"), "plan1");
    const std::string target = view.target();
    const PlayResult wrong = play(*app, Skill::wrong, 6s);
    EXPECT_GT(wrong.wrong, 0);
    EXPECT_EQ(wrong.good, 0);
    EXPECT_EQ(view.target(), target);
}

// Each vehicle asked for is all on the narrowest screen when it is asked, with its way across still ahead; one given a
// wrong ticket stands while its cross shows, so that the cross stays beside it, and those behind it wait with it.
TEST_F(TransportationsCompGameTest, TheVehicleAskedForIsSeenWholeAndOneGivenAWrongTicketWaits) {
    startGame(launch({.machine = {.edition = "english", .size = {1024, 768}}}), "transportations", "comp", 2);
    auto& view = dynamic_cast<TransportationsCompView&>(*runningGame()->aview);
    const double width = stage().size().width, height = stage().size().height;
    // Plays until the next answer; the good answers are those of the whole game.
    const auto playToAnswer = [&](Skill skill) {
        const int good = AccountManager::currentAccountSelected->currentActivitySummary->goodAnswers();
        PlayResult result;
        for (int move = 0; move < 50 && result.good <= good && result.wrong == 0; ++move) {
            result = play(*app, skill, 100ms, true);
        }
        return result;
    };
    for (int asked = 0; asked < 4; ++asked) {
        ASSERT_TRUE(app->waitUntil([&] { return !view.target().empty(); }));
        const auto vehicle = std::ranges::find_if(
            view.zones, [&](const Ref<DisplayObject>& zone) { return zone->name == view.target(); });
        ASSERT_NE(vehicle, view.zones.end()) << view.target();
        const Rect drawn = dynamic_cast<MovieClip&>(**vehicle).child("anim").stageBounds();
        EXPECT_TRUE(drawn.x >= 0 && drawn.y >= 0 && drawn.x + drawn.width <= width / 2 &&
                    drawn.y + drawn.height <= height)
            << view.target() << " at " << drawn.x << "," << drawn.y;
        ASSERT_EQ(playToAnswer(Skill::perfect).wrong, 0);
    }

    // Each vehicle, where it was drawn as the ticket was given.
    struct Was {
        Ref<DisplayObject> zone;
        double x;
        Rect drawn;
    };
    std::vector<Was> before;
    Owner watching;
    view.wrongAnswer.add(&watching, [&] {
        for (const Ref<DisplayObject>& zone : view.zones) {
            const auto& clip = dynamic_cast<const MovieClip&>(*zone);
            const auto* anim = clip.find<MovieClip>("anim");
            before.push_back({zone, zone->x, (anim ? *anim : clip.child("wreck")).stageBounds()});
        }
    });
    ASSERT_GE(playToAnswer(Skill::wrong).wrong, 1);
    app->wait(600ms);
    // It stands, and so do those behind it that would run into it or over it: those of its lane, and those of a lane
    // whose pictures share a fifth of their height with its own. The others drive on. It is the one furthest ahead of
    // those that stand.
    const auto stands = [](const Was& was) { return was.zone->x == was.x; };
    const Was* given = nullptr;
    for (const Was& was : before) {
        if (stands(was) && (!given || was.drawn.x > given->drawn.x)) given = &was;
    }
    ASSERT_NE(given, nullptr);
    for (const Was& was : before) {
        const double shared =
            std::min(was.drawn.bottom(), given->drawn.bottom()) - std::max(was.drawn.y, given->drawn.y);
        const bool crosses = was.zone->parent() == given->zone->parent() ||
                             shared > 0.2 * std::min(was.drawn.height, given->drawn.height);
        EXPECT_EQ(stands(was), was.drawn.x <= given->drawn.x && crosses)
            << was.zone->name << " beside " << given->zone->name << ", given the ticket";
    }
}

// The cross of a wrong ticket sits on the body of the vehicle that was given it, off the face and the body of a child
// who rides it, whether that vehicle is whole on the screen or partly beyond its edge.
TEST_F(TransportationsCompGameTest, TheCrossOfAWrongTicketSitsOnTheVehicleGivenIt) {
    startGame(launch({.machine = {.edition = "english", .size = {1334, 750}}}), "transportations", "comp", 3);
    auto& view = dynamic_cast<TransportationsCompView&>(*runningGame()->aview);
    ASSERT_TRUE(app->waitUntil([&] { return !view.target().empty(); }));
    const double width = stage().size().width;
    int checked = 0;
    std::set<std::string> riders;
    for (int attempt = 0; attempt < 60 && checked < 5; ++attempt) {
        app->wait(200ms);
        // One not asked for, in the open and at least half on the screen; one that a child rides first.
        Ref<MovieClip> given;
        bool ridden = false;
        for (const Ref<DisplayObject>& zone : view.zones) {
            auto& vehicle = dynamic_cast<MovieClip&>(*zone);
            const Rect drawn = vehicle.child("anim").stageBounds();
            const double shown = std::min(drawn.right(), width) - std::max(drawn.x, 0.0);
            if (zone->name == view.target() || zone->name == "subway" || shown <= drawn.width / 2) continue;
            std::vector<DisplayObject*> heads;
            Misc::collectShown(vehicle, {"head"}, heads);
            const bool rides = !heads.empty();
            if (!given || (rides && !ridden)) given = &vehicle;
            ridden = ridden || rides;
        }
        if (!given) continue;
        const Rect drawn = given->child("anim").stageBounds();
        const Point onIt{std::clamp(drawn.center().x, 20.0, width - 20), drawn.center().y};
        ASSERT_TRUE(app->grab(view.things.front()));
        app->glideTo(onIt, 200ms);
        app->release();
        const DisplayObject* cross = nullptr;
        app->waitUntil([&] { return (cross = shownCross(view)) != nullptr; }, 300ms);
        // The ticket fell where nothing took it, or went to another that reached under the finger, and this one drove
        // on: tried again.
        if (!cross) continue;
        const double stood = given->x;
        app->wait(150ms);
        if (given->x != stood) {
            app->waitUntil([&] { return shownCross(view) == nullptr; }, 1500ms);
            continue;
        }
        const Rect mark = markMiddle(cross->stageBounds());
        const Point middle = mark.center();
        const Rect body = given->child("anim").stageBounds();
        std::vector<DisplayObject*> heads;
        Misc::collectShown(*given, {"head"}, heads);
        // Where a child rides, the cross keeps off all of the child, and so lies just under what it rides.
        const Rect near = heads.empty() ? body : body.grown(std::max(mark.width, mark.height));
        EXPECT_TRUE(near.contains(middle) && middle.x >= 0 && middle.x <= width)
            << given->name << " at " << body.x << "," << body.y << " " << body.width << "x" << body.height
            << ", its cross at " << middle.x << "," << middle.y;
        if (!heads.empty()) {
            // Off the child's legs, which reach down to the board, the skates or the pedals in the lowest fifth; or,
            // where Kevin's face is under the vehicle, beside it.
            const bool beside = mark.x >= body.right() || mark.right() <= body.x;
            EXPECT_TRUE(beside || mark.y >= body.bottom() - body.height / 5) << given->name << "'s cross on the child";
            riders.insert(given->name);
        }
        ++checked;
        if (HasFailure()) break;
        app->waitUntil([&] { return shownCross(view) == nullptr; }, 1500ms);
    }
    EXPECT_GE(checked, 3);
    EXPECT_FALSE(riders.empty());
}

// The hand of the hint carries Kevin's ticket to where the vehicle asked for is when it lets go, at any level.
class TransportationsCompHintTest : public AppTest, public testing::WithParamInterface<int> {};

TEST_P(TransportationsCompHintTest, TheHandLeadsTheTicketToTheVehicleAskedFor) {
    startGame(launch({.machine = {.edition = "english", .size = {1334, 750}}}), "transportations", "comp", GetParam());
    auto& view = dynamic_cast<TransportationsCompView&>(*runningGame()->aview);
    // At level 1, to one that takes a ticket: the one seen whole when the hint began.
    std::string led;
    Point let{};
    Rect there;
    bool pressed = false;
    for (int step = 0; step < 80; ++step) {
        app->wait(20ms);
        auto* hand = dynamic_cast<MovieClip*>(Driver::find("dragHint"));
        if (led.empty()) {
            const std::vector<std::string> whole = view.wholeInView();
            led = GetParam() == 1 ? (whole.empty() ? "" : whole.front()) : view.target();
        }
        if (!hand || led.empty()) continue;
        const bool down = hand->currentLabel() == "down";
        if (pressed && !down) break;
        pressed = down;
        if (!down) continue;
        let = hand->parent()->localToGlobal(hand->position());
        for (const Ref<DisplayObject>& zone : view.zones) {
            if (zone->name == led) there = dynamic_cast<MovieClip&>(*zone).child("anim").stageBounds();
        }
    }
    ASSERT_FALSE(led.empty());
    ASSERT_FALSE(there.isEmpty()) << led;
    // The fingertip, at the hand's origin, over the vehicle or just beside it.
    const Rect near{there.x - 60, there.y - 60, there.width + 120, there.height + 120};
    EXPECT_TRUE(near.contains(let)) << led << " at " << there.x << "," << there.y << ", the hand let go at " << let.x
                                    << "," << let.y;
}

INSTANTIATE_TEST_SUITE_P(Levels, TransportationsCompHintTest, testing::Values(1, 3));

// While the hand carries a pale copy of the ticket, Kevin keeps his own in his hand. At level 1 a child who does
// nothing is shown the way again every nine seconds or so, to a vehicle in view that takes a ticket, and that earns
// and costs nothing; a child who takes the ticket puts the next showing off.
TEST_F(TransportationsCompGameTest, AtLevelOneTheHandComesAgainToAChildWhoWaitsAndKevinKeepsHisTicket) {
    startGame(launch({.machine = {.edition = "english", .size = {1334, 750}}}), "transportations", "comp", 1);
    auto& view = dynamic_cast<TransportationsCompView&>(*runningGame()->aview);
    const DisplayObject* held = Driver::find("heldTicket");
    ASSERT_NE(held, nullptr);
    const auto summary = [] { return AccountManager::currentAccountSelected->currentActivitySummary; };
    // The times at which the hand came, counted from the first.
    HandWatch watch;
    int wrong = 0;
    Owner counting;
    view.wrongAnswer.add(&counting, [&] { ++wrong; });
    int pressedFrames = 0;
    // The hand waits for a vehicle that takes a ticket to be in view: the moments at which one was, with no hand.
    std::vector<double> couldCome;
    const auto checkTicketHeld = [&](MovieClip* hand) {
        if (!hand && !view.wholeInView().empty()) couldCome.push_back(now().count());
        if (!hand || hand->currentLabel() != "down") return;
        ++pressedFrames;
        EXPECT_TRUE(held->visible && held->alpha > 0.9) << "Kevin's ticket left his hand";
    };
    watch(*app, 24s, checkTicketHeld);
    expectRemindedEveryNineSeconds(watch.came, 3, couldCome);
    EXPECT_GT(pressedFrames, 0);
    EXPECT_EQ(summary()->goodAnswers(), 0);
    EXPECT_EQ(summary()->errors(), 0);
    EXPECT_EQ(wrong, 0);
    // Taken, the ticket puts off the next showing for as long again.
    watch.came.clear();
    ASSERT_TRUE(app->grab(view.things.front()));
    // Onto the empty pavement.
    app->glideTo({250, 560}, 200ms);
    app->release();
    watch(*app, 7s, checkTicketHeld);
    EXPECT_TRUE(watch.came.empty());
}

// At level 3, on every screen, the hint that comes to a child who waits hangs where the scene keeps for it, whole on
// the screen beside Kevin's head on the side away from his ticket, with its tail turned to his mouth; while it shows,
// no vehicle of any lane, his face or his ticket lies under it.
class TransportationsCompHintPlaceTest : public AppTest, public testing::WithParamInterface<Size> {};

TEST_P(TransportationsCompHintPlaceTest, TheHintHangsBesideKevinsHeadClearOfEveryLane) {
    startGame(launch({.machine = {.edition = "english", .size = GetParam()}}), "transportations", "comp", 3);
    auto& view = dynamic_cast<TransportationsCompView&>(*runningGame()->aview);
    ASSERT_TRUE(app->waitUntil([] { return !Driver::findAll<KivoBubble>().empty(); }, 15s)) << "no hint";
    // Once it has faded in.
    app->wait(400ms);
    const Ref<KivoBubble> bubble = Driver::findAll<KivoBubble>().front();
    const Sprite& place = view.ui->child("hint");
    ASSERT_TRUE(place.contains(bubble.get())) << "not in the scene's place";
    const Point middle = bubble->middle();
    EXPECT_LT((middle - place.localToGlobal({})).length(), 2) << "moved off its place";
    const double radius = bubble->radius();
    const Rect box{middle.x - radius, middle.y - radius, 2 * radius, 2 * radius};
    EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.right() <= stage().size().width &&
                box.bottom() <= stage().size().height)
        << "cut by the screen's edge";
    Sprite& kevin = view.ui->child("character");
    std::vector<DisplayObject*> heads, tickets;
    Misc::collectShown(kevin, {"head"}, heads);
    Misc::collectShown(kevin, {"heldTicket"}, tickets);
    ASSERT_TRUE(heads.size() == 1 && tickets.size() == 1);
    const Rect head = heads.front()->stageBounds(), ticket = tickets.front()->stageBounds();
    EXPECT_FALSE(box.intersects(head)) << "over his face";
    EXPECT_FALSE(box.intersects(ticket)) << "over his ticket";
    // Beside his head, at the height of his face, on the other side from the ticket.
    EXPECT_GT(middle.x, head.center().x);
    EXPECT_LT(ticket.center().x, head.center().x);
    EXPECT_TRUE(middle.y > head.y && middle.y < head.bottom());
    // Its tail is shown and reaches towards his face, to his mouth.
    std::vector<DisplayObject*> tails;
    Misc::collectShown(*bubble, {"tail"}, tails);
    ASSERT_EQ(tails.size(), 1U) << "no tail";
    const Rect tail = tails.front()->stageBounds();
    EXPECT_LT(tail.x, middle.x - radius) << "the tail turns away from him";
    EXPECT_LT(tail.x, head.right() + 0.3 * radius) << "the tail stops short of him";
    EXPECT_GT(tail.center().y, middle.y) << "the tail points above his mouth";
    EXPECT_LT(tail.center().y, head.bottom());
    // It ends beside his mouth, at its height, not up by his ear.
    const Point mouth = kevin.localToGlobal({0, -2 * personMouthHeight});
    EXPECT_LT(tail.x - mouth.x, 0.8 * radius) << "the tail ends far from his mouth";
    EXPECT_LT(std::abs(tail.center().y - mouth.y), 0.3 * radius) << "the tail ends away from his mouth's height";
    // Whatever drives, sails, flies or runs by while it shows passes above or below it.
    for (int look = 0; look < 30; ++look) {
        for (int lane = 0; lane < 5; ++lane) {
            for (const Ref<DisplayObject>& vehicle : view.ui->child("plan" + std::to_string(lane)).children()) {
                EXPECT_FALSE(box.intersects(vehicle->stageBounds())) << vehicle->name << " passes under the hint";
            }
        }
        if (HasFailure()) break;
        app->wait(100ms);
    }
    // So does one that comes while any vehicle passes over or under it, whichever it is.
    for (const std::vector<std::string>& lane : view.vehiclesByLane()) {
        for (const std::string& key : lane) {
            const Ref<MovieClip> vehicle = ActivityView::getClip(key);
            vehicle->name = key;
            view.ui->child(view.laneOf(key)).addChild(vehicle);
            vehicle->x += vehicle->globalToLocal(middle).x;
            view.openKivoBubble(bubble->name);
            app->wait(20ms);
            ASSERT_FALSE(Driver::findAll<KivoBubble>().empty());
            EXPECT_LT((Driver::findAll<KivoBubble>().front()->middle() - place.localToGlobal({})).length(), 2)
                << "moved off its place by " << key;
            vehicle->removeFromParent();
        }
    }
    // A hint that comes again while Kevin looks after one that got away, his head tilted, hangs there too.
    heads.front()->rotation = 9;
    view.openKivoBubble(bubble->name);
    app->wait(400ms);
    ASSERT_FALSE(Driver::findAll<KivoBubble>().empty());
    EXPECT_LT((Driver::findAll<KivoBubble>().front()->middle() - place.localToGlobal({})).length(), 2)
        << "moved off its place by his tilted head";
}

INSTANTIATE_TEST_SUITE_P(Screens, TransportationsCompHintPlaceTest,
                         testing::Values(Size{1024, 768}, Size{1334, 750}, Size{2436, 1125}));

// At level 2, when the vehicle that Kevin asked for gets away without its ticket, he looks puzzled for about a second
// (not sorry: keeping quiet blames no one), and only then.
TEST_F(TransportationsCompGameTest, KevinLooksPuzzledAfterTheVehicleAskedForAsItGetsAway) {
    startGame(launch({.machine = {.edition = "english", .size = {1334, 750}}}), "transportations", "comp", 2);
    auto& view = dynamic_cast<TransportationsCompView&>(*runningGame()->aview);
    std::vector<DisplayObject*> gazes;
    Misc::collectShown(view.ui->child("character"), {"gaze"}, gazes);
    ASSERT_EQ(gazes.size(), 1U);
    auto& gaze = dynamic_cast<MovieClip&>(*gazes.front());
    const Rect tunnel = view.ui->child("tunnel").stageBounds();
    // The right edge of the vehicle asked for, where it is still seen; none where it is not on the scene.
    const auto askedEdge = [&]() -> std::optional<double> {
        for (const Ref<DisplayObject>& zone : view.zones) {
            if (zone->name != view.target()) continue;
            const Rect seen = dynamic_cast<MovieClip&>(*zone).child("anim").stageBounds();
            const bool underground = seen.bottom() > tunnel.y + tunnel.height / 2;
            return seen.right() - (underground ? tunnel.x : stage().size().width);
        }
        return std::nullopt;
    };
    int puzzledLooks = 0;
    bool wasPuzzled = false;
    for (int step = 0; step < 500 && puzzledLooks < 2; ++step) {
        app->wait(50ms);
        const bool puzzled = gaze.currentLabel() == "puzzled";
        if (puzzled && !wasPuzzled) {
            ++puzzledLooks;
            // Just as the one asked for reached the edge of what is seen.
            const std::optional<double> edge = askedEdge();
            ASSERT_TRUE(edge.has_value()) << "puzzled with nothing getting away";
            EXPECT_GE(*edge, 0);
            EXPECT_LT(*edge, 80) << "puzzled long after it left";
            EXPECT_NE(view.ui->child("character").currentLabel(), "wrongAnswer");
            // For about a second.
            app->wait(700ms);
            EXPECT_EQ(gaze.currentLabel(), "puzzled");
            app->wait(600ms);
            EXPECT_EQ(gaze.currentLabel(), "rest");
        }
        wasPuzzled = puzzled;
    }
    EXPECT_EQ(puzzledLooks, 2);
    EXPECT_EQ(AccountManager::currentAccountSelected->currentActivitySummary->errors(), 0);
}

// On every screen, no vehicle is cut by the edge as play begins, and while a child waits, Kevin stands where no traffic
// passes behind him, the vehicles of a lane keep apart, and the one asked for is soon on the screen again when it
// leaves without its ticket.
class TransportationsCompTrafficTest : public AppTest, public testing::WithParamInterface<Size> {};

TEST_P(TransportationsCompTrafficTest, KevinHidesNoVehicleTheyKeepApartAndTheOneAskedForStaysInView) {
    startGame(launch({.machine = {.edition = "english", .size = GetParam()}}), "transportations", "comp", 3);
    auto& view = dynamic_cast<TransportationsCompView&>(*runningGame()->aview);
    const Rect screen{0, 0, 1.0 * stage().size().width, 1.0 * stage().size().height};
    const double tunnel = view.ui->child("tunnel").stageBounds().x;
    const auto picture = [](const DisplayObject& vehicle) -> DisplayObject& {
        const auto& clip = dynamic_cast<const MovieClip&>(vehicle);
        auto* anim = clip.find<MovieClip>("anim");
        return anim ? *anim : clip.child("wreck");
    };
    const auto drawn = [&](const DisplayObject& vehicle) { return picture(vehicle).stageBounds(); };
    // As play begins, none is cut by the screen's left edge: each is wholly in view, or still wholly to come.
    for (int lane = 0; lane < 5; ++lane) {
        for (const Ref<DisplayObject>& vehicle : view.ui->child("plan" + std::to_string(lane)).children()) {
            const Rect seen = drawn(*vehicle);
            EXPECT_TRUE(seen.x >= 0 || seen.right() <= 0) << vehicle->name << " cut at " << seen.x;
        }
    }
    // What is painted of a drawing, on the stage, without the clear margins of its pictures.
    const auto painted = [](DisplayObject& drawing) {
        const Rect bounds = drawing.stageBounds();
        BitmapData pixels(static_cast<int>(bounds.width) + 1, static_cast<int>(bounds.height) + 1);
        pixels.draw(Ref<DisplayObject>(&drawing),
                    drawing.stageMatrix().then(Matrix::translation({-bounds.x, -bounds.y})));
        const Rect box = pixels.opaqueBounds();
        return Rect{box.x + bounds.x, box.y + bounds.y, box.width, box.height};
    };
    const Rect kevin = painted(view.ui->child("character"));
    int unseenInARow = 0, longestUnseen = 0, asked = 0;
    std::set<std::string> targets;
    for (int step = 0; step < 300; ++step) {
        app->wait(100ms);
        for (int lane = 0; lane < 5; ++lane) {
            const auto vehicles = view.ui->child("plan" + std::to_string(lane)).children();
            for (const Ref<DisplayObject>& vehicle : vehicles) {
                Rect seen = drawn(*vehicle).intersected(screen);
                // Under the pavement, what has gone into the tunnel is out of sight behind its wall.
                if (lane == 0) seen = seen.intersected({0, 0, tunnel, screen.height});
                if (seen.isEmpty()) continue;
                const Rect hidden =
                    seen.intersects(kevin) ? painted(picture(*vehicle)).intersected(seen).intersected(kevin) : Rect{};
                EXPECT_LT(hidden.width * hidden.height, 0.05 * seen.width * seen.height)
                    << vehicle->name << " behind Kevin at step " << step;
                for (const Ref<DisplayObject>& other : vehicles) {
                    if (other == vehicle) continue;
                    const Rect both = drawn(*vehicle).intersected(drawn(*other));
                    EXPECT_LT(both.width, 0.1 * std::min(drawn(*vehicle).width, drawn(*other).width))
                        << vehicle->name << " runs into " << other->name << " at step " << step;
                }
            }
        }
        if (view.target().empty()) continue;
        ++asked;
        targets.insert(view.target());
        // Of what is asked, there is one on the scene, and no vehicle of a lane drawn over its own passes in front of
        // it.
        int ofItsKind = 0;
        for (int lane = 0; lane < 5; ++lane) {
            for (const Ref<DisplayObject>& vehicle : view.ui->child("plan" + std::to_string(lane)).children()) {
                if (vehicle->name == view.target()) ++ofItsKind;
            }
        }
        EXPECT_LE(ofItsKind, 1) << "two of " << view.target() << " at step " << step;
        for (const Ref<DisplayObject>& zone : view.zones) {
            if (zone->name != view.target()) continue;
            const Rect mine = drawn(*zone).intersected(screen);
            if (mine.isEmpty()) continue;
            // The lanes nearer the ground are drawn over those above them.
            const int itsLane = zone->parent()->name.back() - '0';
            for (int lane = 0; lane < itsLane; ++lane) {
                for (const Ref<DisplayObject>& other : view.ui->child("plan" + std::to_string(lane)).children()) {
                    const Rect both = mine.intersected(drawn(*other));
                    EXPECT_LT(both.width * both.height, 0.15 * mine.width * mine.height)
                        << view.target() << " hidden by " << other->name << " at step " << step;
                }
            }
        }
        const bool seen = std::ranges::any_of(view.zones, [&](const Ref<DisplayObject>& zone) {
            return zone->name == view.target() && drawn(*zone).intersects(screen);
        });
        unseenInARow = seen ? 0 : unseenInARow + 1;
        longestUnseen = std::max(longestUnseen, unseenInARow);
    }
    EXPECT_GT(asked, 200);
    // Coming back, it may set off behind one of its lane that has just come in.
    EXPECT_LE(longestUnseen, 15) << "the vehicle asked for was out of sight for " << longestUnseen << " steps";
}

INSTANTIATE_TEST_SUITE_P(Screens, TransportationsCompTrafficTest,
                         testing::Values(Size{1024, 768}, Size{1334, 750}, Size{2436, 1125}));

// Every vehicle, drawn in its lane on a screen of 1334x750, is at least 80 px tall, so that a finger finds the long,
// low ones too; what flies does so in the sky, wholly above the tops of the village and the trees on the hills and
// below the buttons at the top of the screen.
TEST_F(TransportationsCompGameTest, EveryVehicleIsTallEnoughToTouchAndWhatFliesIsInTheSky) {
    startGame(launch({.machine = {.edition = "english", .size = {1334, 750}}}), "transportations", "comp", 2);
    auto& view = dynamic_cast<TransportationsCompView&>(*runningGame()->aview);
    // The opaque box of a drawing on the stage.
    const auto drawnBox = [](DisplayObject& drawn) {
        const Rect bounds = drawn.stageBounds();
        BitmapData drawing(static_cast<int>(bounds.width) + 1, static_cast<int>(bounds.height) + 1);
        drawing.draw(Ref<DisplayObject>(&drawn), drawn.stageMatrix().then(Matrix::translation({-bounds.x, -bounds.y})));
        const Rect box = drawing.opaqueBounds();
        return Rect{box.x + bounds.x, box.y + bounds.y, box.width, box.height};
    };
    // The highest top of the village and the trees: the small pictures that stand on the hills over the rails.
    const double rails = view.ui->child("plan3").stageBounds().y;
    double skyline = rails;
    for (const Ref<DisplayObject>& child : view.ui->child("room").children()) {
        const Rect box = child->stageBounds();
        if (child->isShown() && box.bottom() < rails && box.bottom() > 0.7 * rails &&
            box.width < stage().size().width / 4) {
            skyline = std::min(skyline, drawnBox(*child).y);
        }
    }
    ASSERT_LT(skyline, rails);
    int vehicles = 0;
    for (const std::vector<std::string>& lane : view.vehiclesByLane()) {
        for (const std::string& key : lane) {
            const Ref<MovieClip> vehicle = ActivityView::getClip(key);
            view.ui->child(view.laneOf(key)).addChild(vehicle);
            vehicle->x = ResolutionTools::posX(600);
            const Rect drawn = drawnBox(vehicle->child("anim"));
            EXPECT_GE(drawn.height, 80) << key;
            if (view.laneOf(key) == "plan4") {
                EXPECT_LT(drawn.bottom(), skyline - 0.01 * stage().size().height) << key << " over " << skyline;
                // It crosses the whole screen, under the word-book and quit buttons with room to spare.
                for (const char* button : {"btnKivoBook", "btnQuit"}) {
                    EXPECT_GT(drawn.y, Driver::find(button)->stageBounds().bottom() + 0.01 * stage().size().height)
                        << key << " under " << button;
                }
            }
            vehicle->removeFromParent();
            ++vehicles;
        }
    }
    EXPECT_EQ(vehicles, 14);
}

// A vehicle given its ticket stands and shows it while its star shines, so that the star stays beside it and off the
// face of the child who rides it, on the narrowest screen and on the widest.
class TransportationsCompStarTest : public AppTest, public testing::WithParamInterface<Size> {};

TEST_P(TransportationsCompStarTest, AVehicleGivenItsTicketStandsWhileItsStarShinesOffEveryFace) {
    startGame(launch({.machine = {.edition = "english", .size = GetParam()}}), "transportations", "comp", 1);
    auto& view = dynamic_cast<TransportationsCompView&>(*runningGame()->aview);
    // Those ticketed before, which drive on: held, so that one that has left is never taken for a new one made in its
    // place in memory.
    std::vector<Ref<DisplayObject>> ticketed;
    std::vector<std::pair<Ref<MovieClip>, double>> shown;
    const auto newlyTicketed = [&] {
        for (int lane = 0; lane < 5; ++lane) {
            for (const Ref<DisplayObject>& vehicle : view.ui->child("plan" + std::to_string(lane)).children()) {
                auto* anim = dynamic_cast<MovieClip&>(*vehicle).find<MovieClip>("anim");
                if (anim && anim->child("ticket").visible && std::ranges::find(ticketed, vehicle) == ticketed.end()) {
                    ticketed.push_back(vehicle);
                    shown.emplace_back(Ref<MovieClip>(&dynamic_cast<MovieClip&>(*vehicle)), vehicle->x);
                }
            }
        }
    };
    const auto goodAnswers = [] {
        return AccountManager::currentAccountSelected->currentActivitySummary->goodAnswers();
    };
    for (int answers = 0; answers < 3; ++answers) {
        shown.clear();
        const int before = goodAnswers();
        for (int move = 0; move < 200 && goodAnswers() == before; ++move) play(*app, Skill::perfect, 50ms, true);
        newlyTicketed();
        ASSERT_EQ(shown.size(), 1U) << "one vehicle given its ticket";
        const auto marks = view.activityInterface->get<Sprite>("marks").children();
        const auto found = std::ranges::find(marks, "GoodAnswerUI", [](const auto& mark) { return mark->name; });
        ASSERT_NE(found, marks.end());
        const Ref<DisplayObject> star = *found;
        for (int frame = 0; frame < 12; ++frame) {
            app->wait(50ms);
            if (star->alpha > 0.3) {
                const Rect middle = markMiddle(star->stageBounds());
                std::vector<DisplayObject*> heads;
                Misc::collectShown(*view.activityView, {"head"}, heads);
                ASSERT_FALSE(heads.empty());
                for (const DisplayObject* head : heads) {
                    EXPECT_FALSE(middle.intersects(head->stageBounds())) << head->path() << " at frame " << frame;
                }
            }
            // Within the star's time the ticketed vehicle has not moved on.
            if (frame < 9) {
                for (const auto& [vehicle, x] : shown) EXPECT_EQ(vehicle->x, x) << vehicle->name;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, TransportationsCompStarTest,
                         testing::Values(Size{1024, 768}, Size{1334, 750}, Size{2436, 1125}));

// A wrong ticket given to a wreck shows its cross on the wreck and wholly on the screen, clear of every face on the
// scene by a margin, at every shape of screen.
class TransportationsCompWreckCrossTest : public AppTest, public testing::WithParamInterface<Size> {};

TEST_P(TransportationsCompWreckCrossTest, TheCrossOfAWreckIsOnItInViewAndOffEveryFace) {
    startGame(launch({.machine = {.edition = "english", .size = GetParam()}}), "transportations", "comp", 1);
    auto& view = dynamic_cast<TransportationsCompView&>(*runningGame()->aview);
    ASSERT_TRUE(app->waitUntil([&] { return !view.zones.empty(); }));
    const double width = stage().size().width;
    int checked = 0;
    for (int attempt = 0; attempt < 120 && checked < 4; ++attempt) {
        app->wait(150ms);
        Ref<MovieClip> given;
        for (const Ref<DisplayObject>& zone : view.zones) {
            auto& vehicle = dynamic_cast<MovieClip&>(*zone);
            const auto* wreck = vehicle.find<MovieClip>("wreck");
            if (!wreck) continue;
            const Rect drawn = wreck->stageBounds();
            if (drawn.x > 0 && drawn.right() < width && zone->name != "carcass0") given = &vehicle;
        }
        if (!given) continue;
        ASSERT_TRUE(app->grab(view.things.front()));
        // It drives on while the ticket is taken: the finger goes to where it is then, and follows it.
        app->glideTo(given->child("wreck").stageBounds().center(), 150ms);
        app->glideTo(given->child("wreck").stageBounds().center(), 50ms);
        app->release();
        const DisplayObject* cross = nullptr;
        app->waitUntil([&] { return (cross = shownCross(view)) != nullptr; }, 300ms);
        if (!cross) continue;
        const double stood = given->x;
        app->wait(150ms);
        // The ticket went to another that reached under the finger, and this one drove on: tried again.
        if (given->x != stood) {
            app->waitUntil([&] { return shownCross(view) == nullptr; }, 1500ms);
            continue;
        }
        const Rect box = cross->stageBounds();
        const Rect middle = markMiddle(box);
        const Point at = middle.center();
        const Rect body = given->child("wreck").stageBounds();
        // On the wreck, or just beside it, and not hanging on the screen's edge.
        EXPECT_LT(std::abs(at.x - body.center().x), body.width / 2 + box.width / 2) << given->name;
        EXPECT_GE(box.x, 0) << given->name;
        EXPECT_LE(box.right(), width) << given->name;
        std::vector<DisplayObject*> faces;
        Misc::collectShown(*view.activityView, {"face", "head"}, faces);
        const Rect kept = middle.grown(box.width * 0.1);
        for (const DisplayObject* part : faces) {
            EXPECT_FALSE(kept.intersects(part->stageBounds())) << given->name << " " << part->path();
        }
        ++checked;
        if (HasFailure()) break;
        app->waitUntil([&] { return shownCross(view) == nullptr; }, 1500ms);
    }
    EXPECT_GE(checked, 3);
}

INSTANTIATE_TEST_SUITE_P(Screens, TransportationsCompWreckCrossTest,
                         testing::Values(Size{1024, 768}, Size{1334, 750}, Size{2436, 1125}));

}  // namespace
}  // namespace kz
