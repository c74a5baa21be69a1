#pragma once

#include "app/activities/speaking/ExpView.h"

namespace kz {

// A checkpoint: Kevin raises his arm and a vehicle stops in its lane at a red light. Named, it is given its ticket and
// the light turns green as it drives on; skipped, it goes on without one.
class TransportationsExpView : public ExpView {
public:
    TransportationsExpView();
    [[nodiscard]] const DisplayObject& presented() const override { return shown ? *shown : *ui; }

private:
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;
    [[nodiscard]] std::vector<Rect> keptClearOfMarks() const override;
    // Off to the right, after `wait`, in `time`.
    void driveOff(Seconds wait, Seconds time);

    MovieClip& character;
    // The checkpoint's light: red while a vehicle is checked, green as it drives on.
    MovieClip& signal;
    // The vehicle on stage, from its arrival to its departure.
    Ref<MovieClip> vehicle;
    // The vehicle last presented, still the one answered as it sets off: the star of its naming goes beside it.
    Ref<MovieClip> shown;
};

// The lane of a vehicle at the checkpoint, as the decor's table gives it: the road's, unless it has rails, water, the
// air or, for a child who rides, the footpath of its own.
[[nodiscard]] std::string checkpointLane(const Sprite& decor, const std::string& key);

}  // namespace kz
