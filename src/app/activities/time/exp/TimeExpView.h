#pragma once

#include "app/activities/mechanics/EventMouth.h"
#include "app/activities/speaking/ExpView.h"

namespace kz {

// A clock stands on the clockmaker's counter, its hands at the time that the alarm clock beside it shows in digits.
// Said, that time makes the clockmaker glad; a wrong one makes him sorry; left unsaid, the clock is put away behind the
// counter and a new one comes.
class TimeExpView : public ExpView {
public:
    TimeExpView();

    // The rotation of a hand that points at this hour of the dial: 0 at the 3, growing clockwise.
    [[nodiscard]] static double getAngleByHour(double hour);

    void onWrongAnswer(Rect answered, Seconds delay = 0s) override;

private:
    [[nodiscard]] const DisplayObject& presented() const override { return currentClock ? *currentClock : *ui; }
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;
    [[nodiscard]] MovieClip& hand(std::string_view name) const {
        return currentClock->child("hands." + std::string(name));
    }

    MovieClip& character;
    EventMouth mouth;
    Ref<MovieClip> currentClock;
    std::string currentTimeDigital;
};

}  // namespace kz
