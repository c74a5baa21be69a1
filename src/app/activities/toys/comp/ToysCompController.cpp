/*
 * Answers a catch with Santa's voice, face and sack: a good one moves the sack on a frame, a wrong
 * one sends it back to the first.
 */
#include "app/activities/toys/comp/ToysCompController.h"

#include "app/sound/SoundManager.h"

namespace kz {

ToysCompView::ToysCompView() : CatchingView(toysCatching) {
    startSounds(0.5,
                {"santaHappy1", "santaHappy2", "santaHappy3", "santaSad1", "santaSad2", "santaSad3", "presentSack"});
    character->addChild(character->child("moustache"));
    // Brings back the mouth that pullFace hid, once the face's animation raises this event.
    character->child("looks").on("SHOW_MOUTH").add(this, [this] { showMouth(); });
}

void ToysCompView::celebrate(const std::string& toy) {
    playSanta("Happy");
    SoundManager::play("presentSack");
    MovieClip& sack = character->child("sack");
    sack.gotoAndStop(sack.currentFrame() + 1);
    if (level > 1) return pullFace("happy");

    // Santa keeps a straight face, as he has the word to say.
    showMouth();
    character->child("looks").gotoAndStop(1);
    // Captured by copy, as the reference may no longer hold half a second later.
    delayedCall(this, 500ms, [toy] { sayWord(toy); });
}

void ToysCompView::regret() {
    playSanta("Sad");
    character->child("sack").gotoAndStop(1);
    pullFace("sad");
}

void ToysCompView::playSanta(const std::string& mood) {
    SoundManager::stopPlaying(santaSound);
    // Index 2 with "Sad" gives santaSad3; the names must match those listed in the constructor.
    santaSound = "santa" + mood + std::to_string(1 + Random::index(3));
    SoundManager::play(santaSound);
}

void ToysCompView::pullFace(const char* label) {
    hideMouth();
    character->child("looks").gotoAndPlay(label);
}

}  // namespace kz
