#include "app/activities/landscapes/exp/LandscapesExpView.h"

#include "app/activities/PersonRig.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"

namespace kz {
namespace {

// The canvas is lifted just off the ledge, then let down into the box, behind its front, till it is wholly inside.
constexpr Seconds liftedOff = 150ms, letDown = 450ms;
constexpr double liftedBy = 14;
// The next one comes up out of the box to just above the ledge, then is set down on it.
constexpr Seconds comesUp = 450ms, setDown = 150ms;
constexpr double setDownFrom = 12;
// In the canvas's parent, how far below its place on the easel it is wholly inside the box.
constexpr double downIntoTheBox = 400;
// Her brush reaches the canvas, then the colour spreads under it while she dabs.
constexpr Seconds colourAfter = 100ms, colourSpreads = 500ms;

// Flora, as the decor places her.
constexpr Point floraFeet{540, 716};
constexpr double floraScale = 1.15;

}  // namespace

LandscapesExpView::LandscapesExpView()
    : character(ui->child("character")),
      canvas(ui->child("studio.canvas")),
      paintingBW(ui->child("studio.canvas.paintingBW")),
      paintingColor(ui->child("studio.canvas.paintingColor")),
      onEasel{canvas.x, canvas.y},
      inTheBox{canvas.x, canvas.y + ResolutionTools::posY(downIntoTheBox)} {
    startSounds(1, {"new_frame"});
    addMouthForLipSync(mouthOfPerson(floraFeet, floraScale), floraScale);
    canvas.setPosition(inTheBox);
    canvas.visible = false;
    paintingColor.setOpacity(0);
}

void LandscapesExpView::present(const std::string& key) {
    disposeKivoBubble();
    character.gotoAndStop(1);
    inactivateSoundTool();
    coming = key;
    // The last one, painted, goes away first; one left unnamed has gone already, or is on its way.
    if (onTheEasel) return putAway();
    if (!isTweening(canvas)) bringUp();
}

void LandscapesExpView::bringUp() {
    if (coming.empty()) return;
    paintingColor.gotoAndStop(coming);
    paintingBW.gotoAndStop(coming);
    paintingColor.setOpacity(0);
    coming.clear();
    onTheEasel = true;
    canvas.setPosition(inTheBox);
    canvas.visible = true;
    SoundManager::play("new_frame");
    moveCanvas(comesUp, onEasel.y - ResolutionTools::posY(setDownFrom), setDown, onEasel.y,
               [this] { activateSoundTool(); });
}

void LandscapesExpView::moveCanvas(Seconds toFirst, double first, Seconds toLast, double last,
                                   std::function<void()> then) {
    tween(canvas, toFirst, Replace::all)
        .y(first)
        .ease(Ease::quadOut)
        .next(toLast)
        .y(last)
        .ease(Ease::quadIn)
        .then(std::move(then));
}

void LandscapesExpView::putAway() {
    onTheEasel = false;
    moveCanvas(liftedOff, onEasel.y - ResolutionTools::posY(liftedBy), letDown, inTheBox.y, [this] {
        // Wholly in the box, out of sight.
        canvas.visible = false;
        bringUp();
    });
}

void LandscapesExpView::celebrate() {
    inactivateSoundTool();
    react(character, "right", nullptr, personFaceTime);
    tween(paintingColor, colourSpreads).delay(colourAfter).alpha(1);
}

void LandscapesExpView::skip() {
    inactivateSoundTool();
    disposeKivoBubble();
    // Her face says "never mind" (the speaking view sees to it) as the canvas goes away unpainted.
    putAway();
}

}  // namespace kz
