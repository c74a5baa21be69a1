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
    // What the clock shows, as "07:45": the hour hand's mark, and the minute hand's times five.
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
    void grab(const DisplayObject* pressed);
    void turn();
    void letGo();
    [[nodiscard]] std::optional<double> pointerAngle() const;
    void startValidationTimer();
    void stopValidationTimer();
    void readClock();

    Ref<MovieClip> currentHand;
    Ref<MovieClip> alarmClock;
    std::string currentItemDigital;
    // The turning of a hand, and the reading that waits for the child to let go for good.
    Owner turning;
    Owner validationTimer;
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
