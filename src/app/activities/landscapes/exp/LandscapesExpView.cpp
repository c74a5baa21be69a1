#include "app/activities/landscapes/exp/LandscapesExpView.h"

#include "app/activities/PersonRig.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"

namespace kz {
namespace {

constexpr Seconds paintingComes = 300ms;
// A new canvas is set down on the easel from a little above it.
constexpr double setDownFrom = 60;
// One left unnamed is taken off the easel soon after her sorry face begins: it slides away to the right, past the
// paint table, and is gone well before the next.
constexpr Seconds takenOffAfter = 300ms, takenOff = 600ms;
constexpr double takenAway = 380;
constexpr Seconds colourAfter = 100ms;
// Between the paint table and the speech button, in the decor's units.
constexpr double tableGap = 16;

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

void LandscapesExpView::keepTableClear() {
    auto* table = ui->find<DisplayObject>("table");
    if (!table || !table->parent() || !soundTool->isOnStage()) return;
    const Sprite& space = *table->parent();
    const Rect button = soundTool->boundsIn(space);
    const Rect stands = table->boundsIn(space);
    if (stands.intersects(button)) table->x -= stands.right() - button.x + ResolutionTools::posX(tableGap);
}

void LandscapesExpView::present(const std::string& key) {
    disposeKivoBubble();
    keepTableClear();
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
    tween(paintingBW, takenOff)
        .delay(takenOffAfter)
        .x(onEasel.x + ResolutionTools::posX(takenAway))
        .alpha(0)
        .ease(Ease::quadIn);
}

}  // namespace kz
