#pragma once

#include "app/activities/mechanics/Belt.h"
#include "app/activities/speaking/ExpView.h"

namespace kz {

// Robots roll through a paint shop, each with one part still bare. Naming that part paints it.
class BodyExpView : public ExpView {
public:
    BodyExpView();

private:
    [[nodiscard]] const DisplayObject& presented() const override { return currentRobot ? *currentRobot : *ui; }
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;
    void addNewRobot(const std::string& part);
    void showMood(const char* mood);

    Belt belt;
    // Named after its bare part.
    Ref<MovieClip> currentRobot;
};

}  // namespace kz
