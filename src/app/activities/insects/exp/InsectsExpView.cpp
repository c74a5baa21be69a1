#include "app/activities/insects/exp/InsectsExpView.h"

#include "app/activities/PersonRig.h"
#include "app/sound/SoundManager.h"

namespace kz {
namespace {

constexpr Seconds drawingShowsAfter = 500ms, drawingShows = 1s, drawingGoes = 200ms;
constexpr Seconds insectGoes = 200ms, insectComes = 400ms;

}  // namespace

InsectsExpView::InsectsExpView() : drawing(ui->child("drawing")), insect(ui->child("insect")) {
    startSounds(1, {"dessin", "happy", "unhappy"});
    // A little smaller than her face's own smile, so that a word said wide open still reads as talking.
    addMouthForLipSync(mouthOfPerson({940, 581}, 1.1), 0.9);
}

void InsectsExpView::present(const std::string& key) {
    // She is heard once the drawing is whole, whoever brought the button back meanwhile.
    inactivateSoundTool();
    activateSoundTool(drawingShowsAfter + drawingShows);
    drawing.gotoAndStop(key);
    // She draws with a calm face, so that her mouth can ask at level 3.
    ui->child("character").gotoAndPlay("draw");
    tween(drawing, drawingShows).delay(drawingShowsAfter).alpha(1);
    SoundManager::play("dessin");
}

void InsectsExpView::celebrate() {
    inactivateSoundTool();
    const std::string key = drawing.currentLabel();
    tween(drawing, drawingGoes).alpha(0);
    react("goodAnswer", personFaceTime);
    SoundManager::play("happy");
    tween(insect, insectGoes).alpha(0).then([this, key] {
        insect.gotoAndStop(key);
        tween(insect, insectComes).alpha(1);
    });
}

void InsectsExpView::skip() {
    tween(drawing, drawingGoes).alpha(0);
    react("wrongAnswer", personFaceTime);
    SoundManager::play("unhappy");
}

}  // namespace kz
