/*
 * Lets an animated face speak the right answer whenever the scripted microphone starts to play.
 * After every frame, `watch` compares the microphone with the label that the face is at, and acts
 * only when the two disagree. The label is thus the only memory of whether the child is already
 * speaking. `answer` finds the voice for the word that the game asks for.
 */
#include "record/StandInChild.h"

#include "app/model/account/AccountManager.h"
#include "app/model/constants/Constants.h"
#include "app/utils/global.h"
#include "catalogue/Catalogue.h"
#include "drive/Sounds.h"
#include "platform/AudioOutput.h"
#include "runtime/sound/SoundChannel.h"

namespace kz::record {
namespace {

// The model voice played this much faster passes for a child's.
constexpr double childPitch = 1.2;

}  // namespace

StandInChild::StandInChild(ScriptedMicrophone& microphone, Ref<ExpView> game, LibraryData wordBook)
    : microphone(microphone),
      game(std::move(game)),
      wordBook(std::move(wordBook)),
      face(global::getMCInterface("SpeakingChild")) {
    // Touches go past the face to the game.
    face->setTouchEnabled(false);
    face->setScale(Constants::MAIN_VIEW_SCALE_FACTOR);
    stage().addChild(face);
    Runtime::current().exitFrame.add(this, &StandInChild::watch);
}

void StandInChild::watch() {
    const Rect button = game->soundTool->stageBounds();
    // Moves only while out of sight, so the face does not jump if the button does.
    if (face->currentLabel() == "away") face->setPosition({button.center().x, button.y});
    // Once the face is at "speaking", this returns until the microphone stops, so each answer
    // starts once.
    if (microphone.isPlaying() == (face->currentLabel() == "speaking")) return;
    if (!microphone.isPlaying()) return face->gotoAndPlay("leaving");

    // Fewer samples played at the usual rate sound faster and higher: 1.2 seconds of voice last
    // one second.
    const Utterance voice{answer().resampled(soundRate / childPitch)};
    playSound(soundFromSamples(voice.samples));
    // The game goes on listening for as long as the child is heard.
    microphone.play(voice);
    face->gotoAndPlay("speaking");
}

Utterance StandInChild::answer() const {
    const std::string& theme = AccountManager::currentThemeSelected;
    const Catalogue::Word* word = Catalogue::find(languageOf(Constants::APP_ID), theme)->find(game->target());
    if (!word) throw std::runtime_error("The player spoke while no word was asked for");
    // For "apple" in the theme "food", level 3 takes "food_soundlong_apple" and the other levels
    // "food_sound_apple".
    const std::string name = theme + (game->level == 3 ? "_soundlong_" : "_sound_") + word->target;
    return decodeSound(*wordBook.sounds.at(name), name);
}

}  // namespace kz::record
