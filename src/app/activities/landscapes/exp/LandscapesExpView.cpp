#include "app/activities/landscapes/exp/LandscapesExpView.h"

#include "app/activities/PersonRig.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"

namespace kz {
namespace {

constexpr Seconds paintingComes = 300ms;
// A new canvas is set down on the easel's ledge from a little above it.
constexpr double setDownFrom = 60;
// One left unnamed is taken off the easel soon after her puzzled face begins: lifted off the ledge, then let down
// into the box of canvases at the easel's feet, behind its front, fading as it sinks in, gone well before the next.
constexpr Seconds takenOffAfter = 150ms, liftedOff = 150ms, putAway = 450ms, fadesAway = 180ms;
constexpr double liftedBy = 24, downIntoTheBox = 226;
constexpr Seconds colourAfter = 100ms;

// Flora, as the decor places her.
constexpr Point floraFeet{352, 716};
constexpr double floraScale = 1.15;

}  // namespace

LandscapesExpView::LandscapesExpView()
    : character(ui->child("character")),
      paintingBW(ui->child("character.paintingBW")),
      paintingColor(ui->child("character.paintingColor")),
      onEasel{paintingBW.x, paintingBW.y} {
    startSounds(1, {"new_frame"});
    addMouthForLipSync(mouthOfPerson(floraFeet, floraScale), floraScale);
    paintingBW.setOpacity(0);
    paintingColor.setOpacity(0);
}

void LandscapesExpView::present(const std::string& key) {
    disposeKivoBubble();
    paintingColor.gotoAndStop(key);
    paintingBW.gotoAndStop(key);
    character.gotoAndStop(1);
    paintingColor.setOpacity(0);
    paintingBW.setOpacity(0);
    killTweens(paintingBW);
    paintingBW.setPosition({onEasel.x, onEasel.y - ResolutionTools::posY(setDownFrom)});
    inactivateSoundTool();
    tween(paintingBW, paintingComes).alpha(1).y(onEasel.y).then([this] { activateSoundTool(); });
    SoundManager::play("new_frame");
}

void LandscapesExpView::celebrate() {
    inactivateSoundTool();
    react(character, "right", nullptr, personFaceTime);
    after(colourAfter, [this] { paintingColor.setOpacity(1); });
}

void LandscapesExpView::skip() {
    inactivateSoundTool();
    disposeKivoBubble();
    react(character, "wrong", nullptr, personFaceTime);
    tween(paintingBW, liftedOff)
        .delay(takenOffAfter)
        .y(onEasel.y - ResolutionTools::posY(liftedBy))
        .ease(Ease::quadOut)
        .then([this] {
            tween(paintingBW, putAway).y(onEasel.y + ResolutionTools::posY(downIntoTheBox)).ease(Ease::quadInOut);
            tween(paintingBW, fadesAway, Replace::properties).delay(putAway - fadesAway).alpha(0);
        });
}

}  // namespace kz
