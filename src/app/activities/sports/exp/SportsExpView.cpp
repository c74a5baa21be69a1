#include "app/activities/sports/exp/SportsExpView.h"

#include "app/sound/SoundManager.h"

namespace kz {
namespace {

constexpr Seconds photoFade = 500ms;
// How long the photographer's own happy or sad mouth stands in for the lip-sync one.
constexpr Seconds happyFace = 1500ms;
constexpr Seconds sadFace = 1600ms;

}  // namespace

SportsExpView::SportsExpView() : photo(ui->child("photo")) {
    photo.setOpacity(0);
    startSounds(1, {"photo", "happy", "unhappy"});
    addMouthForLipSync({378, 508});
}

void SportsExpView::present(const std::string& key) {
    photo.gotoAndStop(key);
    tween(photo, photoFade).alpha(1);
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
    react("unhappy", sadFace);
    SoundManager::play("unhappy");
}

}  // namespace kz
