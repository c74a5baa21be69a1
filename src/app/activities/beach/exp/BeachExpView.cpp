/*
 * Puts each piece of rubbish in the character's hand and plays what becomes of it. One item clip
 * serves for all the words, so present() first undoes whatever the last throw did to it. The
 * reactions leave tweens and delayed sounds running after they return.
 */
#include "app/activities/beach/exp/BeachExpView.h"

#include <array>

#include "app/sound/SoundManager.h"
#include "runtime/core/Random.h"

namespace kz {
namespace {

constexpr std::array rubbishSounds{"trash", "trash_giant", "trash_medium"};
constexpr Seconds showTime = 300ms;
constexpr Seconds throwTime = 500ms;
constexpr Seconds rubbishSoundDelay = 600ms;
constexpr Seconds truckBackDelay = 600ms;

}  // namespace

BeachExpView::BeachExpView()
    : character(ui->child("char")),
      item(character.child("item")),
      grip(character.child("grip")),
      itemHome(item.position()) {
    asksOnPresenting = false;
    grip.visible = false;
    addMouthForLipSync({470, 474}, 1, MouthType::dark);
    startSounds(0.2, {"happy", "trash", "trash_medium", "trash_giant", "truck_start", "truck_back"});
}

void BeachExpView::present(const std::string& key) {
    // A throw still under way would go on moving and shrinking the clip, and would hide the new
    // piece at its end.
    killTweens(item);
    item.setPosition(itemHome);
    item.setScale(1);
    item.setOpacity(1);
    item.gotoAndStop(key);
    // Its drawing's foot, not its box's, goes into his fist, and it grows from there.
    item.y += emptyBelow(item);
    // Set after emptyBelow() has measured the drawing at full size.
    item.setScale(0.4);
    grip.visible = true;
    tween(item, showTime).scale(1).ease(Ease::quadOut);
    character.gotoAndPlay("show");
    // The question is heard with the mouth at rest.
    if (level == 3 && !paused) SoundManager::play("question");
}

void BeachExpView::celebrate() {
    disposeKivoBubble();
    react(character, "goodAnswer", "happy", 1200ms);
    grip.visible = false;
    // Into the bin, in the character's space.
    const Point bin = character.globalToLocal(ui->child("bin").localToGlobal({}));
    tween(item, throwTime).moveTo(bin).scale(0.4).ease(Ease::quadIn).then([this] { item.setOpacity(0); });
    // The throw lands at 500 ms, so this is heard 100 ms later.
    after(rubbishSoundDelay, [] { SoundManager::play(Random::pick(rubbishSounds)); });
}

// The piece stays in his fist, fingers shown, until present() changes it.
void BeachExpView::skip() {
    disposeKivoBubble();
    react(character, "wrongAnswer", "truck_start", 1500ms);
    after(truckBackDelay, [] { SoundManager::play("truck_back"); });
}

}  // namespace kz
