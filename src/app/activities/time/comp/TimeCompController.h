#pragma once

#include <array>

#include "app/activities/ActivityController.h"
#include "runtime/core/DrawPool.h"

namespace kz {

// The times said, each once before any comes again. Their digital forms serve the speaking game too.
class TimeCompModel : public ActivityModel {
public:
    // A time as a twelve-hour clock writes it, "07:45", from the decor of either game. Throws for a key that is no
    // time of the theme.
    static std::string digitalTime(const Sprite& decor, const std::string& key);

    TimeCompModel();

    void setNewItem() override;

private:
    DrawPool<> hourNotGuessedYet;
};

// A wall clock whose two hands the child turns round. A hand let go snaps to the nearest hour mark, and a moment
// after the last one the clock is read against the time said. At level 1 an alarm clock rings and shows it in digits.
class TimeCompView : public ActivityView {
public:
    // How long after the last release the clock is read.
    static constexpr Seconds validationTime = 1700ms;

    TimeCompView();

    // The mark, 1 to 12, that a hand turned so far points at (0 is the 3, growing clockwise).
    [[nodiscard]] static int markOf(double rotation);
    // Where a real clock has its hour hand at that hour, 1 to 12, and that minute mark, 1 to 12: the hour hand moves
    // on with the minutes, halfway to the next hour at half past.
    [[nodiscard]] static double hourRotation(int hour, int minuteMark);
    // The hour the hour hand stands for, 1 to 12: the mark it was let go by, wherever the minutes have moved it on.
    [[nodiscard]] int hourMark() const;
    // What the clock shows, as "07:45": the hour hand's hour, and the minute hand's mark times five.
    [[nodiscard]] std::string getTimeByHandPosition() const;
    // The time said, in digits; empty from a good reading to the next time.
    [[nodiscard]] const std::string& wanted() const { return currentItemDigital; }
    // A hand has been let go and the clock will be read.
    [[nodiscard]] bool waitsToRead() const { return readingWaits; }

    void startActivity();
    void updateNewItem(const std::string& key) override;
    void pause() override;
    void resume() override;

    // The time was found: the next one may be said.
    Signal<> timeFound;
    const Ref<MovieClip> clock;
    const Ref<MovieClip> hourHand;
    const Ref<MovieClip> minuteHand;

private:
    void finish() override;
    void onCountdownFinished() override;
    // A finger that takes a hand by its grip and turns it, the hand going with it, then lets it spring back: `left`
    // strokes to go.
    void showHowToTurn(int left);
    void endTurnHint();
    // The light round both grips, while a time waits to be set.
    void showGlows(bool shown);
    void keepGlowsUpright();
    void grab(const DisplayObject* pressed);
    void turn();
    void letGo();
    [[nodiscard]] std::optional<double> pointerAngle() const;
    // Moves the hour hand on from its hour as far as the minute hand, at that rotation, takes it.
    void followMinutes(double minuteRotation);
    void startValidationTimer();
    void stopValidationTimer();
    void readClock();
    // At level 1, while the child thinks, the grandfather now and then looks up at the clock and back at the child.
    void glanceNowAndThen();

    Ref<MovieClip> currentHand;
    Ref<MovieClip> alarmClock;
    Ref<MovieClip> finger;
    Owner turnHint;
    bool turnHintWaits = false;
    // Where the minute hand was let go, and the rotation of the hour hand's own mark, and how far past it the minutes
    // have taken the hand.
    double minuteRest = 0;
    double hourBase = 0;
    double hourShare = 0;
    std::string currentItemDigital;
    // The turning of a hand, and the reading that waits for the child to let go for good.
    Owner turning;
    Owner validationTimer;
    Owner glances;
    bool readingWaits = false;
    bool resumeValidationTimer = false;
};

class TimeCompController : public GameController<TimeCompView, TimeCompModel> {
public:
    TimeCompController();

private:
    void startDisplayingItems() override;
};

}  // namespace kz
