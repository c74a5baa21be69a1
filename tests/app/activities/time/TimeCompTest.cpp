#include "app/activities/time/comp/TimeCompController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/model/account/AccountManager.h"
#include "app/utils/Misc.h"
#include "app/utils/ResolutionTools.h"
#include "players/Players.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"
#include "support/AppTest.h"
#include "support/Marks.h"
#include "support/Mouths.h"

namespace kz {
namespace {

// Where the minute hand is taken, from the middle of the dial in design units: by its grip on the minute marks.
constexpr double onMinuteGrip = 210;

// Where the rotations of the hands point, in hour marks.
constexpr std::pair<double, int> marks[] = {
    {-90, 12}, {-60, 1}, {-30, 2}, {0, 3}, {90, 6}, {150, 8}, {180, 9}, {-180, 9}, {-150, 10}, {-120, 11},
};

// The same time a quarter of an hour later on the minute hand alone: "12:50" gives "12:05".
std::string minutesLater(const std::string& digital) {
    const int minutes = (std::stoi(digital.substr(3, 2)) + 15) % 60;
    return digital.substr(0, 3) + (minutes < 10 ? "0" : "") + std::to_string(minutes);
}

// The same time an hour later: "12:45" gives "01:45".
std::string hourLater(const std::string& digital) {
    const int hour = std::stoi(digital.substr(0, 2)) % 12 + 1;
    return (hour < 10 ? "0" : "") + std::to_string(hour) + digital.substr(2);
}

TEST(TimeClockTest, ReadsEachRotationAsItsMark) {
    for (const auto& [rotation, mark] : marks) EXPECT_EQ(TimeCompView::markOf(rotation), mark) << rotation;
}

// The listening game at level 2, with the finger on the dial.
class TimeCompTest : public AppTest {
protected:
    TimeCompView& start(int level = 2) {
        startGame(launch({.machine = {.edition = "english"}}), "time", "comp", level);
        view = dynamic_cast<TimeCompView*>(runningGame()->aview.get());
        view->timeFound.add(&listening, [this] { ++timesFound; });
        return *view;
    }

    // A point of the dial at that angle from the 3, clockwise, in design units from the centre.
    [[nodiscard]] Point dial(double degrees, double distance = 150) const {
        const double radians = degrees * std::numbers::pi / 180;
        const double length = ResolutionTools::posX(static_cast<int>(distance));
        return view->clock->localToGlobal({std::cos(radians) * length, std::sin(radians) * length});
    }

    // Takes a hand at one point, turns it to another and lets it go there.
    void turn(Point from, Point to) {
        app->glideTo(from, 0s);
        app->press();
        app->glideTo(to, 200ms);
        app->release();
    }

    // Sets the clock as "hh:mm" says, the minute hand first.
    void set(const std::string& digital) {
        const int hour = std::stoi(digital.substr(0, 2));
        const int minute = std::stoi(digital.substr(3, 2)) / 5;
        turn(dial(view->minuteHand->rotation, onMinuteGrip), dial(((minute == 0 ? 12 : minute) - 3) * 30.0));
        turn(dial(view->minuteHand->rotation + 180, 80), dial((hour - 3) * 30.0));
    }

    [[nodiscard]] static int goodAnswers() {
        return AccountManager::currentAccountSelected->currentActivitySummary->goodAnswers();
    }

    TimeCompView* view = nullptr;
    Owner listening;
    int timesFound = 0;
};

TEST_F(TimeCompTest, ReadsTheClockOnlyAMomentAfterTheLastRelease) {
    start();
    const std::string wanted = view->wanted();
    set(wanted);
    EXPECT_EQ(view->getTimeByHandPosition(), wanted);
    app->wait(TimeCompView::validationTime - 200ms);
    EXPECT_EQ(goodAnswers(), 0);
    // Taken again before the reading: that check is off, and the release after starts the wait anew.
    turn(dial(view->minuteHand->rotation + 180, 80), dial(view->hourHand->rotation));
    app->wait(TimeCompView::validationTime - 200ms);
    EXPECT_EQ(goodAnswers(), 0);
    app->wait(400ms);
    EXPECT_EQ(goodAnswers(), 1);
    EXPECT_EQ(timesFound, 0);
    app->wait(3s);
    EXPECT_EQ(timesFound, 1);
    EXPECT_NE(view->wanted(), "");
}

TEST_F(TimeCompTest, AHandLetGoSnapsToTheNearestMark) {
    start();
    for (const auto& [degrees, snapped] : {std::pair{40.0, 30.0}, {50.0, 60.0}, {-70.0, -60.0}, {-100.0, -90.0}}) {
        turn(dial(view->minuteHand->rotation, onMinuteGrip), dial(degrees));
        EXPECT_NEAR(view->minuteHand->rotation, snapped, 1e-9) << degrees;
    }
    // The press on the dial away from the minute hand takes the hour hand.
    const double minute = view->minuteHand->rotation;
    turn(dial(minute + 180, 80), dial(-10));
    EXPECT_EQ(view->minuteHand->rotation, minute);
    EXPECT_EQ(view->hourHand->rotation, 0);
}

// Degrees between two rotations, either way round.
double apart(double a, double b) {
    const double turned = std::fmod(std::fabs(a - b), 360);
    return std::min(turned, 360 - turned);
}

// As on a real clock, the hour hand stands past its hour as far as the minutes have gone: halfway to the 4 at half
// past three. Let go on the hour's own mark or where a real clock has it, it reads as that hour, and it moves on
// with the minute hand turned after it.
TEST_F(TimeCompTest, TheHourHandStandsWhereARealClockHasIt) {
    start();
    for (const std::string digital : {"03:30", "07:45", "11:15", "12:00", "06:15", "09:55"}) {
        const int hour = std::stoi(digital.substr(0, 2));
        const int minutes = std::stoi(digital.substr(3, 2));
        const double real = (hour - 3) * 30 + minutes * 0.5;
        set(digital);
        EXPECT_EQ(view->getTimeByHandPosition(), digital);
        EXPECT_LT(apart(view->hourHand->rotation, real), 1e-6) << digital;
        EXPECT_LT(apart(TimeCompView::hourRotation(hour, minutes == 0 ? 12 : minutes / 5), real), 1e-6) << digital;
        turn(dial(view->minuteHand->rotation + 180, 80), dial(real));
        EXPECT_EQ(view->getTimeByHandPosition(), digital) << "let go where a real clock has the hour hand";
        EXPECT_LT(apart(view->hourHand->rotation, real), 1e-6) << digital;
    }
    // The minute hand turned from five to ten to a quarter past: the hour hand goes back with it and keeps its hour.
    turn(dial(view->minuteHand->rotation, onMinuteGrip), dial(0));
    EXPECT_EQ(view->getTimeByHandPosition(), "09:15");
    EXPECT_LT(apart(view->hourHand->rotation, 6 * 30 + 7.5), 1e-6);
}

// The old man's glad and sorry faces draw a mouth for a second; once they end, he has his speaking mouth again.
TEST_F(TimeCompTest, TheOldManHasAMouthOnceHisFaceHasTold) {
    start();
    const auto mouths = mouthsOf(*view);
    ASSERT_EQ(mouths.size(), 1U);
    for (const bool right : {false, true}) {
        const std::string wanted = view->wanted();
        set(right ? wanted : hourLater(wanted));
        app->wait(TimeCompView::validationTime + 1200ms);
        EXPECT_TRUE(mouths[0]->isShown()) << (right ? "after a good time" : "after a wrong one");
    }
}

TEST_F(TimeCompTest, AWrongTimeLeavesTheTimeAndTheHandsAsTheyAre) {
    start();
    const std::string wanted = view->wanted();
    set(hourLater(wanted));
    const std::string shown = view->getTimeByHandPosition();
    int wrong = 0;
    view->wrongAnswer.add(&listening, [&] { ++wrong; });
    app->wait(TimeCompView::validationTime + 1s);
    EXPECT_EQ(wrong, 1);
    EXPECT_EQ(view->wanted(), wanted);
    EXPECT_EQ(view->getTimeByHandPosition(), shown);
}

// The cross comes beside the clock, off its face and so off the hands that were set, whichever hand is wrong, and
// off the grandfather's head; near enough to the clock to read as its own.
TEST_F(TimeCompTest, TheCrossComesBesideTheClockOffItsHands) {
    start(3);
    const std::string wanted = view->wanted();
    const Rect face = view->clock->child("dial").stageBounds();
    const double radius = face.width / 2;
    for (const bool hourWrong : {true, false}) {
        set(hourWrong ? hourLater(wanted) : minutesLater(wanted));
        const DisplayObject* cross = nullptr;
        ASSERT_TRUE(app->waitUntil([&] { return (cross = shownCross(*view)) != nullptr && cross->alpha > 0.5; },
                                   TimeCompView::validationTime + 1s));
        const char* which = hourWrong ? "hour" : "minutes";
        const Rect middle = markMiddle(cross->stageBounds());
        // Every corner of its middle lies outside the dial, and not far from it.
        for (const Point corner : {middle.topLeft(), Point{middle.right(), middle.y}, Point{middle.x, middle.bottom()},
                                   Point{middle.right(), middle.bottom()}}) {
            EXPECT_GT((corner - face.center()).length(), radius) << which;
        }
        EXPECT_LT((middle.center() - face.center()).length(), 2 * radius) << which;
        // Nor does it lie on either hand, from the hub to its tip.
        for (const auto& [hand, length] :
             {std::pair{view->hourHand.get(), 150}, std::pair{view->minuteHand.get(), 240}}) {
            for (int along = 0; along <= length; along += 10) {
                EXPECT_FALSE(middle.contains(hand->localToGlobal(ResolutionTools::pos({1.0 * along, 0})))) << which;
            }
        }
        std::vector<DisplayObject*> heads;
        Misc::collectShown(view->ui->child("character"), {"head"}, heads);
        ASSERT_FALSE(heads.empty());
        for (const DisplayObject* head : heads) EXPECT_FALSE(middle.intersects(head->stageBounds())) << which;
        app->wait(2s);
    }
}

// A soft light round the minute grip shows what to take while a time waits; it goes while a hand is held and comes
// again with the next time.
TEST_F(TimeCompTest, TheMinuteGripGlowsWhileATimeWaitsToBeSet) {
    start();
    const DisplayObject& glow = view->minuteHand->child("glow");
    EXPECT_TRUE(glow.visible);
    app->glideTo(dial(view->minuteHand->rotation, onMinuteGrip), 0s);
    app->press();
    EXPECT_FALSE(glow.visible);
    app->release();
    set(view->wanted());
    ASSERT_TRUE(app->waitUntil([&] { return timesFound == 1; }, TimeCompView::validationTime + 4s));
    EXPECT_TRUE(glow.visible);
    // Round as they are, both glows stand upright on the screen at any turn of their hands, and so are drawn once.
    app->wait(500ms);
    for (const MovieClip* hand : {view->minuteHand.get(), view->hourHand.get()}) {
        const DisplayObject& light = hand->child("glow");
        const Point middle = light.localToGlobal({0, 0});
        const Point right = light.localToGlobal({100, 0});
        EXPECT_GT(right.x, middle.x) << hand->rotation;
        EXPECT_NEAR(right.y, middle.y, 1e-6) << hand->rotation;
    }
}

// The first-run finger takes a hand by its grip and the hand turns with it, then springs back to where it was; at
// the child's first touch the finger goes and the hands are the child's again.
TEST_F(TimeCompTest, TheHintTurnsTheHandWithTheFingerAndLetsItSpringBack) {
    start();
    const double rest = view->minuteHand->rotation;
    const auto fingerOnGrip = [&] {
        const DisplayObject* finger = Driver::find("dragHint");
        if (!finger) return false;
        const Point tip = finger->localToGlobal({0, 0});
        const Rect grip = view->minuteHand->child("handle").stageBounds();
        return grip.contains(tip);
    };
    ASSERT_TRUE(app->waitUntil([&] { return view->minuteHand->rotation > rest + 20; }, 2s)) << "the hand turns";
    EXPECT_TRUE(fingerOnGrip()) << "with the finger on its grip";
    ASSERT_TRUE(app->waitUntil([&] { return view->minuteHand->rotation == rest; }, 2s)) << "and springs back";
    // Taken while the hint turns the other hand: the finger goes, and that hand is back where the child left it.
    const double hourRest = view->hourHand->rotation;
    ASSERT_TRUE(app->waitUntil([&] { return view->hourHand->rotation > hourRest + 20; }, 2s)) << "the hour hand next";
    app->glideTo(dial(rest, onMinuteGrip), 0s);
    app->press();
    EXPECT_FALSE(Driver::find("dragHint"));
    EXPECT_NEAR(view->hourHand->rotation, hourRest, 1);
    app->release();
}

// The alarm clock's art tells when it has rung; only then does it show the time. The first time rings during the
// countdown, so that it can be read as play starts.
TEST_F(TimeCompTest, AtLevelOneTheAlarmClockRingsAndThenShowsTheTime) {
    start(1);
    const TextField& digits = view->ui->textField("alarmClock.text");
    EXPECT_TRUE(digits.visible);
    const std::string first = view->wanted();
    EXPECT_EQ(digits.text(), first);
    set(first);
    ASSERT_TRUE(app->waitUntil([&] { return !view->wanted().empty() && view->wanted() != first; },
                               TimeCompView::validationTime + 3s));
    EXPECT_FALSE(digits.visible);
    EXPECT_TRUE(app->waitUntil([&] { return digits.visible; }, 2s));
    EXPECT_EQ(digits.text(), view->wanted());
}

// A hand let go again just after a good reading must not score the same time twice, nor draw two times at once.
TEST_F(TimeCompTest, NoReadingFromAGoodOneUntilTheNextTimeIsSaid) {
    start();
    set(view->wanted());
    app->wait(TimeCompView::validationTime + 100ms);
    ASSERT_EQ(goodAnswers(), 1);
    turn(dial(view->minuteHand->rotation + 180, 80), dial(view->hourHand->rotation));
    app->wait(TimeCompView::validationTime + 100ms);
    EXPECT_EQ(goodAnswers(), 1);
    app->wait(3s);
    EXPECT_EQ(timesFound, 1);
}

// Shots are taken where a short play stops. Stopped while it holds a hand, the perfect player still turns it to its
// mark and lets it go there: each hand then shows the time asked or the one found before, never the mark that the
// finger was passing. Plays of growing length stop at many points of the player's moves.
TEST_F(TimeCompTest, APlayCutShortLeavesEachHandOnTheTimeAskedOrTheOneBefore) {
    start(1);
    int hourBefore = view->hourMark();
    int minuteBefore = TimeCompView::markOf(view->minuteHand->rotation);
    view->timeFound.add(&listening, [&] {
        hourBefore = view->hourMark();
        minuteBefore = TimeCompView::markOf(view->minuteHand->rotation);
    });
    for (int tenths = 34; tenths <= 78; tenths += 4) {
        play(*app, Skill::perfect, Seconds(tenths / 10.0), true);
        const std::string wanted = view->wanted();
        if (wanted.empty()) continue;
        const int hour = std::stoi(wanted.substr(0, 2));
        const int minute = std::stoi(wanted.substr(3, 2)) / 5 == 0 ? 12 : std::stoi(wanted.substr(3, 2)) / 5;
        const int hourShown = view->hourMark();
        const int minuteShown = TimeCompView::markOf(view->minuteHand->rotation);
        EXPECT_TRUE(hourShown == hour || hourShown == hourBefore)
            << "stopped after " << tenths / 10.0 << " s with the hour hand on " << hourShown << " for " << wanted;
        EXPECT_TRUE(minuteShown == minute || minuteShown == minuteBefore)
            << "stopped after " << tenths / 10.0 << " s with the minute hand on " << minuteShown << " for " << wanted;
    }
    EXPECT_GT(goodAnswers(), 5);
}

}  // namespace
}  // namespace kz
