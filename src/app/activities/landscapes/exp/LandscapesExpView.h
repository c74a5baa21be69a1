#pragma once

#include <functional>

#include "app/activities/speaking/ExpView.h"

namespace kz {

// Flora shows a landscape that she has painted in black and white, on the canvas on her easel; named, she paints it
// in colour. Then, or when it is left unnamed, the canvas goes down into the box of canvases at the easel's feet, and
// the next one comes up out of it onto the easel. A canvas is never seen through: it is always moved, whole.
class LandscapesExpView : public ExpView {
public:
    LandscapesExpView();

    [[nodiscard]] const DisplayObject& presented() const override { return paintingBW; }

private:
    void present(const std::string& key) override;
    void celebrate() override;
    void skip() override;

    // Takes the canvas off the ledge and lets it down into the box; a next one asked for meanwhile then comes up.
    void putAway();
    // Brings the canvas up out of the box and sets it down on the ledge.
    void bringUp();
    // Moves the canvas up or down to `first` and then to `last`, as one lift, and calls `then`.
    void moveCanvas(Seconds toFirst, double first, Seconds toLast, double last, std::function<void()> then);

    MovieClip& character;
    MovieClip& canvas;
    MovieClip& paintingBW;
    MovieClip& paintingColor;
    // Where the canvas stands on the easel, and where it waits inside the box.
    const Point onEasel;
    const Point inTheBox;
    // Whether a canvas stands on the easel, or is on its way there.
    bool onTheEasel = false;
    // The key that the next canvas shows, when it comes up once the last has gone down.
    std::string coming;
};

}  // namespace kz
