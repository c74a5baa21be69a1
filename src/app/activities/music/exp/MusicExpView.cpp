#include "app/activities/music/exp/MusicExpView.h"

#include "app/activities/PersonRig.h"
#include "app/model/ActivityContent.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"

namespace kz {
namespace {

using ResolutionTools::posX;

// The conductor's rig stands at 380, 740 with scale 0.72.
constexpr double chefScale = 0.72;
constexpr Point chefMouth = mouthOfPerson({380, 740}, chefScale);

// Where the two curtains stand, open and closed.
constexpr double leftOpen = 315;
constexpr double rightOpen = 1045;
constexpr double leftClosed = 708;
constexpr double rightClosed = 655;
constexpr Seconds curtainsMove = 500ms;
constexpr Seconds curtainsClose = 2s;

}  // namespace

MusicExpView::MusicExpView() : chef(ui->child("chef")) {
    chef.gotoAndStop(1);
    addMouthForLipSync(chefMouth, chefScale);
    // The musician listens too, and is puzzled at a wrong answer.
    presentedPuzzles = true;
    std::vector<std::string> sounds{"curtain"};
    for (const std::string& key : ActivityContent::themeWords()) {
        sounds.push_back("right_" + key);
        sounds.push_back("wrong_" + key);
    }
    startSounds(1, sounds);
}

void MusicExpView::moveCurtains(double left, double right, Seconds delay) {
    tween(ui->child("curtainLeft"), curtainsMove).delay(delay).x(posX(left));
    tween(ui->child("curtainRight"), curtainsMove).delay(delay).x(posX(right));
}

void MusicExpView::present(const std::string& key) {
    activateSoundTool();
    musician = getClip(key);
    musician->gotoAndStop(1);
    musician->name = key;
    MovieClip& stage = ui->child("musicianContainer");
    while (stage.numChildren() > 0) stage.childAt(0).removeFromParent();
    stage.addChild(musician);
    moveCurtains(leftOpen, rightOpen);
    SoundManager::play("curtain");
}

void MusicExpView::celebrate() {
    inactivateSoundTool();
    musician->gotoAndPlay(2);
    SoundManager::play("curtain");
    SoundManager::play("right_" + musician->name);
    chef.gotoAndPlay("right");
    hideMouth();
    moveCurtains(leftClosed, rightClosed, curtainsClose);
    after(curtainsClose + curtainsMove, [this] {
        chef.gotoAndStop(1);
        showMouth();
    });
}

void MusicExpView::skip() {
    SoundManager::play("wrong_" + musician->name);
    // Played badly, the musician is sorry, not glad.
    musician->gotoAndPlay("sour");
    chef.gotoAndPlay("wrong");
    hideMouth(1200ms);
    // The next musician's opening replaces this closing, so that the curtains stay open.
    moveCurtains(leftClosed, rightClosed, curtainsClose);
}

}  // namespace kz
