/*
 * Shows a cat in the pose of the word asked for and plays Selena's answer to it. present() sets
 * the pose and turns the speech tool on; celebrate() and skip() both close the bubble, hide the
 * mouth and turn the tool off before her animation starts. The cat is hidden later, when her cheer
 * completes or a short timer ends.
 */
#include "app/activities/prepositions/exp/PrepositionsExpView.h"

#include <array>

#include "app/activities/PersonRig.h"
#include "app/sound/SoundManager.h"
#include "runtime/core/Random.h"

namespace kz {
namespace {

// Selena's rig stands at 285, 740 with scale 0.92.
constexpr double selenaScale = 0.92;
constexpr Point mouthAt = mouthOfPerson({285, 740}, selenaScale);
constexpr std::array<const char*, 4> catSounds{"cat_expression_1", "cat_expression_2", "cat_expression_3",
                                               "cat_expression_4"};
constexpr Seconds smokeThickens = 130ms;

}  // namespace

PrepositionsExpView::PrepositionsExpView()
    : cat(ui->child("cat")), transformation(ui->child("transformationClip")), character(ui->child("char")) {
    cat.visible = false;
    transformation.visible = false;
    ui->addChild(character);
    // Both answers hide the mouth; this event from her clip is what shows it again.
    character.on("MOUTH").add(this, [this] { showMouth(); });
    addMouthForLipSync(mouthAt, selenaScale);
    startSounds(0.5, {"selena_happy_voice", "selena_unhappy_voice", "cat_expression_1", "cat_expression_2",
                      "cat_expression_3", "cat_expression_4", "purr_meow", "bat"});
}

Point PrepositionsExpView::batPlace() const {
    // The topmost child of the current pose marks the spot, so a pose must have that child last.
    // Its position is in the cat's own space: a spot at x 60, in a cat at x 400 scaled by 0.5,
    // gives 430.
    const DisplayObject& spot = cat.childAt(cat.numChildren() - 1);
    return {cat.x + spot.x * cat.scaleX, cat.y + spot.y * cat.scaleY};
}

void PrepositionsExpView::present(const std::string& key) {
    cat.visible = true;
    cat.gotoAndStop(key);
    SoundManager::play(Random::pick(catSounds));
    activateSoundTool();
}

void PrepositionsExpView::celebrate() {
    disposeKivoBubble();
    hideMouth();
    inactivateSoundTool();
    character.gotoAndPlay("goodAnswer");
    // The cat stays to be seen with the answer, and goes once Selena is done.
    character.on("complete").addOnce(this, [this] { cat.visible = false; });
    SoundManager::play("selena_happy_voice");
    SoundManager::play("purr_meow");
}

void PrepositionsExpView::skip() {
    disposeKivoBubble();
    hideMouth();
    inactivateSoundTool();
    character.gotoAndPlay("wrongAnswer");
    // Read while the cat still holds the pose that present() gave it.
    transformation.setPosition(batPlace());
    transformation.visible = true;
    transformation.gotoAndPlay("bat");
    // Gone once the smoke is thick enough to hide it.
    ui->child("poof").gotoAndPlay("go");
    after(smokeThickens, [this] { cat.visible = false; });
    SoundManager::play("selena_unhappy_voice");
    SoundManager::play("bat");
}

void PrepositionsExpView::finish() {
    ExpView::finish();
    character.gotoAndStop(1);
}

}  // namespace kz
