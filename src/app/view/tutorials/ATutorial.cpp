#include "app/view/tutorials/ATutorial.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <utility>

#include "app/model/constants/Constants.h"
#include "app/sprites/Button.h"
#include "app/utils/Misc.h"
#include "app/utils/ResolutionTools.h"
#include "app/utils/global.h"
#include "app/view/MainView.h"
#include "app/view/interfaces/SpeechButton.h"
#include "app/view/tutorials/BannerPlace.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Text.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace kz {
namespace {

// Children tap on and on: the tap that brought the screen must not close its tutorial.
constexpr Seconds MINIMUN_DISPLAY_DURATION = 500ms;
constexpr int marginPixels = 10;
// The text box's shape where its own does not fit.
constexpr const char* narrowFrame = "narrow";
// How far an arrow bobs, in design units.
constexpr double arrowTravel = 22;
// The sizes the text box may take, the first preferred.
constexpr std::array<double, 4> titleScales{1, 0.8, 0.65, 0.5};
// The bright spot's room around what it lights, in design units, and the rounding of its corners, in shares of that
// room: the most that still leaves the corners of what it lights inside it.
constexpr double spotRoom = 14;
constexpr double spotRounding = 3.4;
// The darkness round the spot: the kit's veil, as the darkness behind a step is drawn.
constexpr Color veilColour = 0x1b1446;
constexpr double veilAlpha = 0.55;
// The room that the lens round the spot leaves it to move in, in shares of its longer radius.
constexpr double lensRoom = 0.6;
// The sizes an arrow by the microphone may take where one at its own finds no room, the first preferred.
constexpr std::array<double, 3> shorterArrows{0.8, 0.65, 0.5};
// How long arrows stay where they were placed before what has come under them has them placed again.
constexpr Seconds replaceArrowsAfter = 500ms;

struct Arrow {
    const char* frame;
    // Where on the control it points, in shares of the control's size.
    Point anchor;
};
// In the order of ATutorial::Way.
constexpr std::array<Arrow, 4> arrows{{{"down", {0.5, 0}}, {"up", {0.5, 1}}, {"right", {0, 0.5}}, {"left", {1, 0.5}}}};

// Wholly on the screen, but for what the sums of its box leave over.
bool isWhollyOn(const Rect& screen, const Rect& box) {
    constexpr double slack = 0.5;
    return box.x >= screen.x - slack && box.y >= screen.y - slack && box.right() <= screen.right() + slack &&
           box.bottom() <= screen.bottom() + slack;
}

// To the top of another container, at the same place on the screen.
void moveInto(Sprite& container, const Ref<DisplayObject>& control) {
    if (const auto button = control.as<Button>()) {
        button->up();
        button->disableNextRemovedFromStage();
    }
    control->setPosition(container.globalToLocal(control->parent()->localToGlobal(control->position())));
    container.addChild(control);
}

// What of the screen behind a step must stay in view: its buttons, and the faces of its people.
std::vector<DisplayObject*> controlsBehind(const DisplayObject& step) {
    std::vector<DisplayObject*> found;
    Misc::collectShown(
        stage(),
        [&step](const DisplayObject& object) {
            return &object == &step || dynamic_cast<const Button*>(&object) || object.name == "head" ||
                   object.name == "face";
        },
        found);
    std::erase(found, &step);
    return found;
}

}  // namespace

ATutorial::ATutorial() {
    darkBG = global::getMCInterface("DarkBackground");
    darkBG->name = "darkBG";
    addChild(darkBG);
    darkBG->on(Event::click).add(this, [this, created = now()] {
        if (now() - created < MINIMUN_DISPLAY_DURATION) return;
        closed.dispatch();
        dispose();
    });
    // It covers the whole screen, wherever its owner stands.
    whenShown([this] {
        setPosition(parent()->globalToLocal(MainView::instance().localToGlobal({})));
        placeTitle();
    });
}

void ATutorial::whenShown(std::function<void()> action) {
    on(Event::addedToStage).addOnce(this, std::move(action));
}

void ATutorial::initTutoTitle(Box bgLength, const std::string& infoText, const std::string& actionText) {
    tutoTitle = global::getMCInterface("TutorialTextContainer");
    tutoTitle->name = "tutoTitle";
    titleFrame = bgLength == Box::TUTO_BACKGROUND_SHORT ? "short" : "long";
    titleInfo = infoText;
    titleAction = Text::upper(actionText);
    for (const std::string& frame : {titleFrame, std::string(narrowFrame)}) {
        tutoTitle->gotoAndStop(frame);
        titleShapes.push_back({0, 0, tutoTitle->width(), tutoTitle->height()});
    }
    addChild(tutoTitle);
    placeTitle();
}

void ATutorial::keepInView(const Ref<DisplayObject>& object) {
    keptInView.push_back(object);
    for (std::size_t index = 0; index < arrowList.size(); ++index) placeArrow(index);
    placeTitle();
}

void ATutorial::alsoInView(const Ref<DisplayObject>& object) {
    alsoKept.push_back(object);
    placeTitle();
}

void ATutorial::lightUp(std::function<Rect()> spotBox) {
    spotOf = std::move(spotBox);
    followSpot();
    // At the end of every frame, once what it lights has moved in it, so that the spot never trails a frame behind.
    Runtime::current().exitFrame.add(this, &ATutorial::followSpot);
}

void ATutorial::followSpot() {
    if (!spotOf || !isOnStage()) return;
    const Rect shown = spotOf();
    const Rect screen = screenBox();
    Rect box = shown.isEmpty() ? Rect{} : fromStage(shown);
    // A thing that is coming onto the screen or leaving it is not lit until it is wholly on it: its spot would be cut
    // by the screen's edge, and would then jump to where it comes to rest.
    if (!isWhollyOn(screen, box)) box = {};
    // A thing that sways, bobs or drifts keeps its spot, which is repainted over the whole screen each time it moves,
    // while it stays within the room that the spot leaves round it.
    const double still = ResolutionTools::posY(spotRoom) / 2;
    const auto near = [&](double one, double other) { return std::abs(one - other) < still; };
    if (box.isEmpty() == litBox.isEmpty() && near(box.x, litBox.x) && near(box.y, litBox.y) &&
        near(box.right(), litBox.right()) && near(box.bottom(), litBox.bottom())) {
        return;
    }
    litBox = box;
    if (box.isEmpty()) {
        darkBG->setMask(nullptr);
        darkBG->alpha = 1;
        if (shade) shade->visible = false;
        lensBox = {};
        return;
    }
    // The box, a little larger, with its corners rounded: the thing is lit whole, and the light keeps close round it,
    // where an oval through the box's corners would spread far beyond its sides, over whoever holds it or the board
    // that it is drawn on.
    // Its straight sides lie on whole pixels of the screen, where the veil's mask and the darkness round it, each
    // drawn in its own way, both end crisply and alike.
    const double room = ResolutionTools::posY(spotRoom);
    // Its room is cut back to the screen by a thing at the edge, whose spot then keeps its rounded corners on it.
    const Rect lit = onWholePixels(box.grown(room).intersected(screen));
    const double rounding = room * spotRounding;
    if (!spot) spot = make<Shape>();
    spot->clear().beginFill(0x000000).drawRect(screen.grown(1)).drawRoundRect(lit, rounding).endFill();
    // The veil, cut by the spot, still takes the touches on the darkness; what is seen is the darkness drawn with the
    // hole in it, where a veil under a mask that moves is composed again over the whole screen. It is drawn in two
    // pieces that meet on whole pixels: a lens round the spot, with room for it to move, and the rest of the screen,
    // so that a spot that moves within the lens has only the lens painted again.
    darkBG->setMask(spot);
    darkBG->alpha = 0;
    if (!shade) {
        shade = make<Sprite>();
        shade->name = "shade";
        shade->setTouchEnabled(false);
        shade->add<Shape>();
        shade->add<Shape>();
        addChildAt(shade, indexOf(darkBG));
    }
    shade->visible = true;
    // A small piece is painted as a picture of its own, which is copied onto the screen at the nearest whole pixel:
    // the pieces are drawn from a corner on a whole pixel, so that none lands a fraction off where the other ends.
    const Point from = localToGlobal({});
    const Point corner = globalToLocal({std::round(from.x), std::round(from.y)});
    if (!(shade->position() == corner)) {
        shade->setPosition(corner);
        lensBox = {};
    }
    const auto inShade = [&corner](Rect box) {
        box.x -= corner.x;
        box.y -= corner.y;
        return box;
    };
    if (!(lensBox.x <= lit.x && lensBox.y <= lit.y && lit.right() <= lensBox.right() &&
          lit.bottom() <= lensBox.bottom())) {
        lensBox = onWholePixels(lit.grown(std::max(lit.width, lit.height) / 2 * lensRoom));
        dynamic_cast<Shape&>(shade->childAt(0))
            .clear()
            .beginFill(veilColour, veilAlpha)
            .drawRect(inShade(screen.grown(1)))
            .drawRect(inShade(lensBox))
            .endFill();
    }
    dynamic_cast<Shape&>(shade->childAt(1))
        .clear()
        .beginFill(veilColour, veilAlpha)
        .drawRect(inShade(lensBox))
        .drawRoundRect(inShade(lit), rounding)
        .endFill();
}

Rect ATutorial::onWholePixels(const Rect& box) const {
    const Point from = localToGlobal(box.topLeft());
    const Point to = localToGlobal({box.right(), box.bottom()});
    const Point corner = globalToLocal({std::floor(from.x), std::floor(from.y)});
    const Point farCorner = globalToLocal({std::ceil(to.x), std::ceil(to.y)});
    return {corner.x, corner.y, farCorner.x - corner.x, farCorner.y - corner.y};
}

Rect ATutorial::fromStage(const Rect& onStage) const {
    const Point from = globalToLocal(onStage.topLeft());
    const Point to = globalToLocal({onStage.right(), onStage.bottom()});
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

Rect ATutorial::screenBox() const {
    const Point origin = globalToLocal({});
    const Point corner = globalToLocal(Constants::STAGE_REAL);
    return {origin.x, origin.y, corner.x - origin.x, corner.y - origin.y};
}

void ATutorial::placeTitle() {
    if (!tutoTitle) return;
    // Boxes are compared in the overlay's own space, wherever its owner stands.
    const Rect screen = screenBox();
    const double margin = marginPixels * screen.width / Constants::STAGE_REAL.x;
    const auto boxesOf = [this](const std::vector<Ref<DisplayObject>>& objects, double grow) {
        std::vector<Rect> boxes;
        for (const auto& object : objects) {
            if (object->isOnStage() && isOnStage()) boxes.push_back(object->boundsIn(*this).grown(grow));
        }
        return boxes;
    };
    // What is to stay in view counts as much of it as is drawn on the screen: a part hidden, masked off or beyond the
    // screen's edge leaves the box free to go there.
    const auto shownBoxesOf = [this, &screen](const std::vector<Ref<DisplayObject>>& objects) {
        std::vector<Rect> boxes;
        for (const auto& object : objects) {
            if (!object->isOnStage() || !isOnStage()) continue;
            const Rect drawn = Misc::drawnBounds(*object);
            if (drawn.isEmpty()) continue;
            const Rect box = fromStage(drawn).intersected(screen);
            if (!box.isEmpty()) boxes.push_back(box);
        }
        return boxes;
    };
    std::vector<Rect> targets = boxesOf(arrowList, ResolutionTools::posY(arrowTravel));
    std::ranges::copy(boxesOf(pointedAt, 0), std::back_inserter(targets));
    std::vector<Rect> controls;
    if (isOnStage()) {
        for (const DisplayObject* control : controlsBehind(*this)) controls.push_back(control->boundsIn(*this));
    }
    // Smaller where the box at its size would hide something the child needs, but no smaller than it must.
    const std::vector<Rect> kept = shownBoxesOf(keptInView);
    const std::vector<Rect> seen = shownBoxesOf(alsoKept);
    BannerPlace::Choice choice;
    double scale = 1;
    for (const double tried : titleScales) {
        std::vector<Rect> shapes;
        for (const Rect& shape : titleShapes) shapes.push_back({0, 0, shape.width * tried, shape.height * tried});
        const auto found = BannerPlace::choose(screen, margin, shapes, targets, kept, controls, seen);
        if (tried == titleScales.front() || found.rank > choice.rank) {
            choice = found;
            scale = tried;
        }
        if (choice.rank == seen.size() + 1) break;
    }
    tutoTitle->setScale(scale);
    const std::string frame = choice.shape == 0 ? titleFrame : narrowFrame;
    if (std::exchange(shownFrame, frame) != frame) {
        tutoTitle->gotoAndStop(frame);
        tutoTitle->textField("infoText").setText(titleInfo);
        tutoTitle->textField("actionText").setText(titleAction);
    }
    tutoTitle->setPosition(choice.at);
}

void ATutorial::highlightElement(const Ref<DisplayObject>& target, Way way, Point margin) {
    whenShown([this, target, way, margin] {
        addArrow(target, way, margin);
        highlightedElementsList.push_back({target, target->parent()});
        moveInto(*this, target);
        // The speech button is held down rather than clicked.
        target->on(target.as<SpeechButton>() ? Event::pointerUp : Event::click).add(this, &ATutorial::dispose);
    });
}

void ATutorial::addArrow(const Ref<DisplayObject>& target, Way way, Point margin) {
    const auto arrow = global::getMCInterface("tutorialArrow");
    arrow->setTouchEnabled(false);
    addChild(arrow);
    arrowList.emplace_back(arrow);
    pointedAt.push_back(target);
    arrowWays.emplace_back(way, margin);
    placeArrow(arrowList.size() - 1);
    placeTitle();
    if (arrowList.size() == 1) Runtime::current().exitFrame.add(this, &ATutorial::followKept);
}

std::vector<Rect> ATutorial::keptBoxes() const {
    std::vector<Rect> boxes;
    for (const auto& kept : keptInView) boxes.push_back(kept->isOnStage() ? Misc::drawnBounds(*kept) : Rect{});
    // What is lit now, which may be another thing than when the step began.
    if (spotOf) boxes.push_back(spotOf());
    return boxes;
}

void ATutorial::followKept() {
    if (arrowList.empty() || !isOnStage()) return;
    // An arrow goes while what it points at has faded away, as a speech button does while the scene moves on, and
    // comes back with it.
    for (std::size_t index = 0; index < arrowList.size(); ++index) {
        arrowList.at(index)->visible = Misc::looksShown(*pointedAt.at(index));
    }
    // Not more often than this, for one that keeps moving under an arrow that has nowhere else to go.
    if (now() - arrowsPlaced < replaceArrowsAfter) return;
    const std::vector<Rect> now = keptBoxes();
    if (now == keptWhenPlaced) return;
    // One that has come under an arrow, as far as it bobs, has it placed again too.
    const auto underArrow = [&] {
        return std::ranges::any_of(arrowList, [&](const Ref<DisplayObject>& arrow) {
            const Rect bobs = arrow->stageBounds().grown(ResolutionTools::posY(arrowTravel));
            return std::ranges::any_of(now, [&](const Rect& kept) { return kept.intersects(bobs); });
        });
    };
    if (now.size() == keptWhenPlaced.size() && !underArrow()) return;
    for (std::size_t index = 0; index < arrowList.size(); ++index) placeArrow(index);
}

void ATutorial::placeArrow(std::size_t index) {
    const Ref<DisplayObject>& arrow = arrowList.at(index);
    const auto [way, margin] = arrowWays.at(index);
    const Ref<DisplayObject>& pointed = pointedAt.at(index);
    const auto* speech = dynamic_cast<const SpeechButton*>(pointed.get());
    const Rect whole = pointed->boundsIn(*this);
    Rect box = speech ? fromStage(speech->pressedBounds()) : whole;
    keptWhenPlaced = keptBoxes();
    arrowsPlaced = now();
    auto& clip = dynamic_cast<MovieClip&>(*arrow);
    // The microphone is round: off the middle of a side, an arrow points at its edge rather than at the corner of its
    // box.
    bool round = speech != nullptr;
    std::size_t pointing = 0;
    // At a share of the side it points from, moved by some design units.
    const auto pointFrom = [&](std::size_t side, double along, Point moved) {
        pointing = side;
        const auto [frame, anchor] = arrows.at(side);
        Point at = anchor.x == 0.5 ? Point{along, anchor.y} : Point{anchor.x, along};
        if (round) {
            // In from the side of its box to its round edge, by as much as that lies in.
            const double inset = 1 - std::sqrt(1 - std::pow(2 * along - 1, 2));
            if (anchor.x == 0.5) {
                at.y += (0.5 - anchor.y) * inset;
            } else {
                at.x += (0.5 - anchor.x) * inset;
            }
        }
        clip.gotoAndStop(frame);
        arrow->setPosition(box.topLeft() + Point{box.width * at.x, box.height * at.y} + ResolutionTools::pos(moved));
    };
    // An arrow on someone's face hides who the child is looking at, one on what is kept in view (what is to be named)
    // hides what the child is to look at, and one off the screen shows nothing: it then points from further along the
    // side, or from another side.
    std::vector<Rect> covered;
    std::vector<DisplayObject*> found;
    Misc::collectShown(stage(), {"head", "face"}, found);
    for (const DisplayObject* face : found) covered.push_back(face->boundsIn(*this));
    for (const Rect& drawn : keptWhenPlaced) {
        if (!drawn.isEmpty()) covered.push_back(fromStage(drawn));
    }
    // An arrow by the speaker of a speech button seems to point at it rather than at the microphone.
    const std::size_t notPressed = covered.size();
    if (speech) {
        std::vector<DisplayObject*> parts;
        Misc::collectShown(
            *pointed,
            [](const DisplayObject& part) {
                const auto* sprite = dynamic_cast<const Sprite*>(&part);
                return !sprite || sprite->numChildren() == 0;
            },
            parts);
        const Rect pressed = speech->pressedBounds();
        for (const DisplayObject* part : parts) {
            const Rect drawn = Misc::drawnBounds(*part);
            if (!drawn.isEmpty() && !drawn.intersects(pressed)) covered.push_back(fromStage(drawn));
        }
    }
    const Rect screen = screenBox();
    const auto fits = [&] {
        // As far as it bobs, back from what it points at, in the step's own space.
        Rect drawn = arrow->boundsIn(*this);
        const double travel =
            ResolutionTools::posY(arrowTravel) * arrow->scaleX * screen.width / Constants::STAGE_REAL.x;
        const Point back = arrows.at(pointing).anchor;
        if (back.x == 0.5) {
            drawn.height += travel;
            if (back.y == 0) drawn.y -= travel;
        } else {
            drawn.width += travel;
            if (back.x == 0) drawn.x -= travel;
        }
        return isWhollyOn(screen, drawn) &&
               std::ranges::none_of(covered, [&](const Rect& kept) { return kept.intersects(drawn); });
    };
    const auto asked = static_cast<std::size_t>(way);
    const auto tryAround = [&] {
        arrow->setScale(1);
        pointFrom(asked, 0.5, margin);
        // Along the side asked for, away from its middle first; along another, from its middle first.
        for (std::size_t side = 0; side < arrows.size() && !fits(); ++side) {
            const std::size_t tried = (asked + side) % arrows.size();
            for (const double along : side == 0 ? std::array{0.8, 0.2, 0.5} : std::array{0.5, 0.8, 0.2}) {
                pointFrom(tried, along, {});
                if (fits()) break;
            }
        }
        return fits();
    };
    // Smaller, from any side and nearer the ends of each, where one at its size finds no room: the child is to press
    // the microphone, and an arrow by its speaker would send them there.
    const auto tryShorter = [&] {
        for (const double size : shorterArrows) {
            arrow->setScale(size);
            for (std::size_t side = 0; side < arrows.size(); ++side) {
                for (const double along : {0.5, 0.8, 0.2, 0.9, 0.1, 0.95, 0.05}) {
                    pointFrom((asked + side) % arrows.size(), along, {});
                    if (fits()) return true;
                }
            }
        }
        return false;
    };
    if (tryAround() || (speech && tryShorter())) return;
    // Where there is no room by the microphone even so, at the whole speech button, its speaker and all; where
    // nothing fits, as it was asked.
    box = whole;
    round = false;
    covered.resize(notPressed);
    if (speech && tryAround()) return;
    arrow->setScale(1);
    pointFrom(asked, 0.5, margin);
}

void ATutorial::dispose() {
    close();
    for (const auto& [control, home] : std::exchange(highlightedElementsList, {})) {
        if (isOnStage() && control->parent() == this) moveInto(*home, control);
    }
    // Nothing of the screen stays held by a step that has ended.
    arrowList.clear();
    pointedAt.clear();
    arrowWays.clear();
    keptInView.clear();
    alsoKept.clear();
    removeFromParent();
}

}  // namespace kz
