#include "app/activities/landscapes/exp/LandscapesExpView.h"

#include "app/activities/PersonRig.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"

namespace kz {
namespace {

constexpr Seconds paintingComes = 300ms;
// A new canvas is set down on the easel from a little above it.
constexpr double setDownFrom = 60;
// One left unnamed is taken off the easel soon after her sorry face begins: lifted off its crossbar, then slid away to
// the right, whole, fading only as it nears the edge of the room, gone well before the next.
constexpr Seconds takenOffAfter = 150ms, liftedOff = 200ms, slidAway = 480ms, fadesAway = 160ms;
constexpr double liftedBy = 36, takenAway = 420;
constexpr Seconds colourAfter = 100ms;

// Flora, as the decor places her.
constexpr Point floraFeet{330, 716};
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
            tween(paintingBW, slidAway).x(onEasel.x + ResolutionTools::posX(takenAway)).ease(Ease::quadIn);
            tween(paintingBW, fadesAway, Replace::properties).delay(slidAway - fadesAway).alpha(0);
        });
}

}  // namespace kz
