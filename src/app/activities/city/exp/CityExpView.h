#pragma once

#include "app/activities/speaking/ExpView.h"

namespace kz {

// A fire truck drives down the street to each burning building; the firefighter on its back step puts out the one that
// is named with her hose. A skipped one burns out in a puff of smoke, its windows left sooty.
class CityExpView : public ExpView {
public:
    CityExpView();

    void pause() override;
    void resume() override;

private:
    // The front of the building, without the pavement before it.
    [[nodiscard]] const DisplayObject& presented() const override {
        return currentBuilding ? currentBuilding->child("front") : *ui;
    }
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;
    // Plays that label of the building's fire after a while, and stops its crackle later.
    void putOut(const char* how, Seconds delay, Seconds silenceAfter);
    void crackle();
    // Rocks the truck on its wheels for that long, as it drives.
    void rock(Seconds time);

    Ref<MovieClip> currentBuilding;
    double truckRestY = 0;
};

}  // namespace kz
