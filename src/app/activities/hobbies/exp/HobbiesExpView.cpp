#include "app/activities/hobbies/exp/HobbiesExpView.h"

#include "app/sound/SoundManager.h"

namespace kz {
namespace {

// The photo leaves Timothy's hand for the diary a moment after he is glad.
constexpr Seconds intoTheDiary = 200ms;

}  // namespace

HobbiesExpView::HobbiesExpView() : character(ui->child("character")), photo(character.child("photo")) {
    startSounds(
        0.6, {"timothy_content", "timothy_decu", "timothy_photo_agenda", "timothy_photo_tombe", "timothy_sort_photo"});
    addMouthForLipSync({476, 450}, 1.3);
    hideMouth();
    // The question comes once the photo is up.
    asksOnPresenting = false;
    character.on("ANIM_END").add(this, [this] {
        showMouth();
        askQuestion();
    });
}

void HobbiesExpView::present(const std::string& key) {
    photo.gotoAndStop(key);
    character.gotoAndStop(1);
    character.gotoAndPlay("showPhotos");
    // His head keeps still while he lifts the photo: his mouth is there from the first frame, the question waits.
    showMouth();
    activateSoundTool();
    SoundManager::play("timothy_sort_photo");
}

void HobbiesExpView::celebrate() {
    disposeKivoBubble();
    inactivateSoundTool();
    react(character, "onGoodAnswer", "timothy_content");
    after(intoTheDiary, [] { SoundManager::play("timothy_photo_agenda"); });
}

void HobbiesExpView::skip() {
    inactivateSoundTool();
    react(character, "onBadAnswer", "timothy_decu");
    SoundManager::play("timothy_photo_tombe");
}

}  // namespace kz
