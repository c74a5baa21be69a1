#include "app/activities/sports/exp/SportsExpView.h"

#include "app/sound/SoundManager.h"

namespace kz {
namespace {

constexpr Seconds photoFade = 500ms;
// How long the photographer's own happy or sad mouth stands in for the lip-sync one.
constexpr Seconds happyFace = 1500ms;
constexpr Seconds sadFace = 1000ms;

}  // namespace

SportsExpView::SportsExpView() : photo(ui->child("photo")) {
    photo.setOpacity(0);
    startSounds(1, {"photo", "happy", "unhappy"});
    addMouthForLipSync({378, 508});
}

void SportsExpView::present(const std::string& key) {
    photo.gotoAndStop(key);
    // After a skip the next photo waits for the photographer's "never mind" to pass, so that it is not the one he seems
    // to shrug off.
    if (!sorry) tween(photo, photoFade).alpha(1);
}

void SportsExpView::celebrate() {
    tween(photo, photoFade).alpha(0);
    ui->child("flash").gotoAndPlay("go");
    SoundManager::play("photo");
    react("happy", happyFace);
    SoundManager::play("happy");
}

void SportsExpView::skip() {
    tween(photo, photoFade).alpha(0);
    // He only shrugs it off (the speaking view turns his face): nobody cries over a photo that nobody named.
    SoundManager::play("unhappy");
    sorry = true;
    after(sadFace, [this] {
        sorry = false;
        if (!target().empty()) tween(photo, photoFade).alpha(1);
    });
}

}  // namespace kz
