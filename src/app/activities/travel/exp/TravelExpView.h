#pragma once

#include "app/activities/mechanics/EventMouth.h"
#include "app/activities/speaking/ExpView.h"

namespace kz {

// Judy gives the globe on her counter a spin; it stops on a country shown in its colours, which the child names.
// Named, she is glad; left unnamed, she is sorry.
class TravelExpView : public ExpView {
public:
    TravelExpView();

private:
    [[nodiscard]] const DisplayObject& presented() const override { return globe; }
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;

    MovieClip& character;
    MovieClip& globe;
    EventMouth mouth;
    // The turn of the globe for the country on show; a new country cancels the one before.
    Owner turning;
    // The skip spun the globe off the country nobody named.
    bool turnedAway = false;
};

}  // namespace kz
