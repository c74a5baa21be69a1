#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"

namespace kz {

// One step of the guided tour: it darkens the screen, explains it, and lifts the control to use above the darkness.
// Using that control ends the step, and so does a tap on the darkness.
class ATutorial : public Sprite {
public:
    // Puts the lifted controls back and leaves.
    void dispose();

    // Something the step speaks of, which its text box leaves in view wherever the screen has room for both.
    void keepInView(const Ref<DisplayObject>& object);
    // Something else the child needs to see, left in view where there is room besides what is kept in view. What is
    // given first gives way last.
    void alsoInView(const Ref<DisplayObject>& object);
    // What the child is to look at, as a box on the stage: the darkness leaves a bright spot around it. It is asked
    // again each frame, since the thing may move or give way to the next; an empty box leaves the screen all dark, and
    // so does one not wholly on the screen, as a thing's that comes onto it or leaves it.
    void lightUp(std::function<Rect()> spot);

    // The darkness was tapped.
    Signal<> closed;

protected:
    enum class Box { TUTO_BACKGROUND_SHORT, TUTO_BACKGROUND_LONG };
    // The way the arrow points.
    enum class Way { ARROW_DOWN, ARROW_UP, ARROW_RIGHT, ARROW_LEFT };

    ATutorial();

    void initTutoTitle(Box bgLength, const std::string& infoText, const std::string& actionText);
    // Both wait until the step is on the stage. The margin moves the arrow, in design units.
    void highlightElement(const Ref<DisplayObject>& target, Way way, Point margin = {});
    void whenShown(std::function<void()> action);

    void addArrow(const Ref<DisplayObject>& target, Way way, Point margin = {});

private:
    // The text box goes where it hides neither what is pointed at nor what is kept in view.
    void placeTitle();
    // The arrow at that index, beside what it points at, off faces and what is kept in view, and on the screen.
    void placeArrow(std::size_t index);
    // Places the arrows again once what is kept in view has moved since they were placed, as a thing to be named that
    // comes in after the help.
    void followKept();
    [[nodiscard]] std::vector<Rect> keptBoxes() const;
    // A box of the stage in the step's own space.
    [[nodiscard]] Rect fromStage(const Rect& onStage) const;
    // The whole screen, in the step's own space.
    [[nodiscard]] Rect screenBox() const;
    // The least box on whole pixels of the screen round a box of the step's own space.
    [[nodiscard]] Rect onWholePixels(const Rect& box) const;
    // Cuts the spot out of the darkness where what is lit has moved.
    void followSpot();

    struct Lifted {
        Ref<DisplayObject> control;
        // It holds this step too, or is held by what does.
        Sprite* home;
    };

    std::vector<Lifted> highlightedElementsList;
    std::vector<Ref<DisplayObject>> arrowList;
    // What the arrows point at, and the side and the margin each was asked for.
    std::vector<Ref<DisplayObject>> pointedAt;
    std::vector<std::pair<Way, Point>> arrowWays;
    std::vector<Ref<DisplayObject>> keptInView;
    // Where what is kept in view was drawn when the arrows were last placed.
    std::vector<Rect> keptWhenPlaced;
    Seconds arrowsPlaced{};
    std::vector<Ref<DisplayObject>> alsoKept;
    Ref<MovieClip> darkBG;
    std::function<Rect()> spotOf;
    // The spot cut out of the darkness, in the step's own space, and the shape that cuts it.
    Rect litBox;
    Ref<Shape> spot;
    // The darkness with the spot cut out, drawn in place of the veil while a spot is lit: the screen but the lens, and
    // the lens but the spot.
    Ref<Sprite> shade;
    Rect lensBox;
    Ref<MovieClip> tutoTitle;
    std::string titleFrame;
    std::string shownFrame;
    // The box's sizes in its own frame and in the narrow one.
    std::vector<Rect> titleShapes;
    std::string titleInfo;
    std::string titleAction;
};

}  // namespace kz
