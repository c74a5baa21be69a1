#pragma once

#include "app/activities/speaking/ExpView.h"

namespace kz {

// Flora shows a landscape that she has painted in black and white; named, it comes to colour; left unnamed, it is
// taken off the easel and put away in the box of canvases at its feet.
class LandscapesExpView : public ExpView {
public:
    LandscapesExpView();

    [[nodiscard]] const DisplayObject& presented() const override { return paintingBW; }

private:
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;

    MovieClip& character;
    MovieClip& paintingBW;
    MovieClip& paintingColor;
    // Where a canvas stands on the easel.
    const Point onEasel;
};

}  // namespace kz
