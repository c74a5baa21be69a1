#pragma once

#include "app/activities/speaking/ExpView.h"

namespace kz {

// A fire truck drives down the street and puts out each building that is named. A skipped one is left to a rain cloud.
class CityExpView : public ExpView {
public:
    CityExpView();

    void pause() override;
    void resume() override;

private:
    [[nodiscard]] const DisplayObject& presented() const override { return currentBuilding ? *currentBuilding : *ui; }
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;
    void putOut(Seconds flamesAfter, Seconds silenceAfter);
    void crackle();

    Ref<MovieClip> currentBuilding;
};

}  // namespace kz
