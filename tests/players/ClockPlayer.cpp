#include "players/ClockPlayer.h"

#include <cmath>
#include <numbers>

#include "app/utils/ResolutionTools.h"

namespace kz {
namespace {

// Distances from the centre of the dial, in design units: where the finger lets a hand go, where it takes the minute
// hand by its grip, and where it presses the dial to take the hour hand, away from the minute hand.
constexpr double onTheMarks = 150;
constexpr double onTheMinuteGrip = 210;
constexpr double onTheDial = 80;

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

Point onClock(const TimeCompView& view, double rotation, double distance) {
    const double length = ResolutionTools::posX(static_cast<int>(distance));
    return view.clock->localToGlobal({std::cos(radians(rotation)) * length, std::sin(radians(rotation)) * length});
}

double rotationOf(int mark) {
    return (mark - 3) * 30.0;
}

// Presses at `from`, turns the hand held to the mark and lets it go there.
void turn(Driver& driver, const TimeCompView& view, Point from, int mark) {
    if (driver.hesitate) driver.hesitate();
    driver.glideTo(from);
    if (!view.isPlaying()) return;
    driver.press();
    driver.glideTo(onClock(view, rotationOf(mark), onTheMarks), 500ms);
    driver.release();
}

}  // namespace

void playClock(Driver& driver, TimeCompView& view, bool right) {
    const std::string wanted = view.wanted();
    if (wanted.empty()) return driver.wait(200ms);
    const int hour = std::stoi(wanted.substr(0, 2));
    const int minuteMark = std::stoi(wanted.substr(3, 2)) / 5;
    const int hourMark = right ? hour : hour % 12 + 1;
    const double minuteRotation = view.minuteHand->rotation;
    // The second hand is turned before the clock is read on the first.
    if (const int minuteGoal = minuteMark == 0 ? 12 : minuteMark; TimeCompView::markOf(minuteRotation) != minuteGoal) {
        return turn(driver, view, onClock(view, minuteRotation, onTheMinuteGrip), minuteGoal);
    }
    const bool hourShown = view.hourMark() == hourMark;
    if (hourShown && view.waitsToRead()) return driver.wait(200ms);
    // Also when the clock shows it already: only a hand let go has it read.
    turn(driver, view, onClock(view, minuteRotation + 180, onTheDial), hourMark);
}

}  // namespace kz
